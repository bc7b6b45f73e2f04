// End-to-end tests of the unlocked window's shell: layout, shortcuts, folders through
// the prompt and the context menu, search and favourites. Items are stored through
// the save_item command, as the editor would, and the list picks them up on the next
// reload (a click on the sync pill).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  Key, available, bounded, byTestId, click, driver, eventually, gone, invoke, press, register, screenshot,
  startWindow, saveItem, stopWindow, syncNow, type, visible, test, waitForToast,
} from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
let ready = false;

before(async () => {
  await startWindow();
});

after(async () => {
  await stopWindow();
});

const activeTestId = () => driver().executeScript('return document.activeElement?.dataset?.testid ?? null');
const rowNames = () =>
  driver().executeScript(
    `return [...document.querySelectorAll('[data-testid="item-row"]')]
       .sort((a, b) => parseFloat(a.style.top) - parseFloat(b.style.top))
       .map((r) => r.querySelector('[data-testid="item-name"]').textContent);`);
// The element's text as the page holds it, blanks collapsed.
const textOf = async (element) =>
  (await driver().executeScript('return arguments[0].textContent', element)).replace(/\s+/g, ' ').trim();

async function waitForRows(expected) {
  await eventually(async () => JSON.stringify(await rowNames()) === JSON.stringify(expected),
    `rows ${JSON.stringify(expected)}`).catch(async (e) => {
    throw new Error(`${e.message}; rows are ${JSON.stringify(await rowNames())}`);
  });
}

async function columnWidths() {
  return driver().executeScript(`
    const w = (id) => Math.round(document.querySelector('[data-testid="' + id + '"]').getBoundingClientRect().width);
    const h = Math.round(document.querySelector('.topbar').getBoundingClientRect().height);
    return { top: h, nav: w('scope-nav'), list: w('item-list') };`);
}

describe('the vault shell', () => {
  test('shows after registering, with its empty states', async (t) => {
    const server = process.env.E2E_SERVER_URL;
    if (!server) return t.skip('no stand-in vault server in this build');
    if (!(await available('register', { serverUrl: '', email: '', masterPassword: '' }))) {
      return t.skip('the account commands are not in this build yet');
    }
    await register(server, 'shell@example.com', PASSWORD);
    ready = true;
    await visible('scope-nav');
    assert.equal(await (await visible('no-folders')).getText(), 'No folders yet');
    assert.equal(await textOf(await visible('list-empty')), 'Nothing here yet.Add an item with +');
    assert.equal(await (await visible('empty-pane')).getText(),
      'Select an item, or press Ctrl+N to add one.\nEverything here is encrypted before it leaves this machine.');
    assert.equal(await (await visible('search-input')).getAttribute('placeholder'), 'Search this view…  Ctrl+F');
    assert.equal(await (await visible('new-item-button')).getAttribute('title'), 'New item (Ctrl+N)');
    for (const [id, title] of [['import-export-button', 'Import / Export'], ['settings-button', 'Settings'], ['lock-button', 'Lock vault']]) {
      assert.equal(await (await visible(id)).getAttribute('title'), title);
    }
    await screenshot('shell-empty');
  });

  test('uses 46 px, 184 px and 300 px up to 1080 px wide, 210 px and 340 px above', async (t) => {
    if (!ready) return t.skip('not signed in');
    const win = driver().manage().window();
    try {
      await bounded(win.setRect({ width: 1080, height: 700 }), 'resize to 1080');
      await eventually(async () => (await columnWidths()).nav === 184, 'narrow columns');
      assert.deepEqual(await columnWidths(), { top: 46, nav: 184, list: 300 });
      await bounded(win.setRect({ width: 1200, height: 760 }), 'resize to 1200');
      await eventually(async () => (await columnWidths()).nav === 210, 'wide columns');
      assert.deepEqual(await columnWidths(), { top: 46, nav: 210, list: 340 });
      await screenshot('shell-wide');
    } finally {
      await bounded(win.setRect({ width: 1000, height: 700 }), 'restore the size');
    }
  });

  test('Ctrl+F focuses search, Ctrl+N opens a new item; with Shift neither', async (t) => {
    if (!ready) return t.skip('not signed in');
    await click('scope-all');
    assert.notEqual(await activeTestId(), 'search-input');
    await press(Key.CONTROL, Key.SHIFT, 'f');
    assert.notEqual(await activeTestId(), 'search-input');
    await press(Key.CONTROL, 'f');
    await eventually(async () => (await activeTestId()) === 'search-input', 'search focused');

    await press(Key.CONTROL, Key.SHIFT, 'n');
    await visible('empty-pane');
    await press(Key.CONTROL, 'n');
    await visible('item-editor');
    await gone('empty-pane');
    await screenshot('shell-new-item');
    // Leave the new item: its editor's Cancel.
    const cancel = await bounded(driver().findElement({ xpath: '//*[@data-testid="item-editor"]//button[normalize-space()="Cancel"]' }), 'find Cancel');
    await bounded(cancel.click(), 'click Cancel');
    await visible('empty-pane');
  });

  test('creates, renames and deletes a folder through the prompt and the context menu', async (t) => {
    if (!ready) return t.skip('not signed in');
    await click('new-folder-button');
    const input = await visible('prompt-input');
    assert.equal(await input.getAttribute('placeholder'), 'e.g. Infrastructure');
    assert.equal(await (await visible('prompt-confirm')).getText(), 'Create folder');
    assert.equal(await (await visible('prompt-confirm')).isEnabled(), false);
    await type('prompt-input', '  Infrastructure  ');
    await screenshot('shell-prompt');
    await click('prompt-confirm');
    await gone('prompt-dialog');
    const row = await visible('folder-row');
    await screenshot('shell-folder-created');
    assert.equal(await textOf(row), 'Infrastructure0');
    assert.match(await row.getAttribute('class'), /\bactive\b/);

    // Escape cancels a prompt.
    await click('new-folder-button');
    await visible('prompt-input');
    await press(Key.ESCAPE);
    await gone('prompt-dialog');

    await bounded(driver().actions().contextClick(row).perform(), 'right-click the folder');
    await visible('folder-menu');
    await screenshot('shell-folder-menu');
    await click('folder-rename');
    await gone('folder-menu');
    const rename = await visible('prompt-input');
    assert.equal(await rename.getAttribute('value'), 'Infrastructure');
    assert.equal(await (await visible('prompt-confirm')).getText(), 'Rename');
    // The name opens selected: typing replaces it, Enter submits. (Lower case: the
    // driver's key actions drop Shift.)
    assert.equal(await activeTestId(), 'prompt-input');
    await bounded(driver().actions().sendKeys('infra', Key.ENTER).perform(), 'type the new name');
    await gone('prompt-dialog');
    await eventually(async () => (await textOf(await visible('folder-row'))) === 'infra0', 'renamed');

    await bounded(driver().actions().contextClick(await visible('folder-row')).perform(), 'right-click again');
    await click('folder-delete');
    await visible('no-folders');
    await waitForToast('Folder deleted — its items moved to the vault root', { kind: 'info' });
    assert.match(await (await visible('scope-all')).getAttribute('class'), /\bactive\b/);
  });

  test('search narrows the list; a favourite moves first', async (t) => {
    if (!ready) return t.skip('not signed in');
    await saveItem({ name: 'GitHub', username: 'ada', url: 'https://github.com' });
    await saveItem({ name: 'Bank of Tarn', type: 'bank', data: { bankName: 'Tarn' } });
    const mail = await saveItem({ name: 'Mail', username: 'ada@example.com', type: 'login' });
    await syncNow();
    await waitForRows(['Bank of Tarn', 'GitHub', 'Mail']);
    assert.equal(await (await visible('list-rows')).getAttribute('data-count'), '3');

    await type('search-input', 'GIT');
    await waitForRows(['GitHub']);
    await type('search-input', 'ada');
    await waitForRows(['GitHub', 'Mail']);
    await type('search-input', 'zzz');
    assert.equal(await textOf(await visible('list-no-match')), 'Nothing matches “zzz”');
    await screenshot('shell-no-match');
    await type('search-input', '');
    await waitForRows(['Bank of Tarn', 'GitHub', 'Mail']);

    const stored = await invoke('get_item', { id: mail });
    assert.equal(stored.ok, true, JSON.stringify(stored));
    const saved = await invoke('save_item', { item: { ...stored.value, favorite: true } });
    assert.equal(saved.ok, true, JSON.stringify(saved));
    await syncNow();
    await waitForRows(['Mail', 'Bank of Tarn', 'GitHub']);
    const first = await visible('item-row');
    assert.equal((await first.findElements(byTestId('item-favorite'))).length, 1);

    await bounded(first.click(), 'open the favourite');
    await visible('item-editor');
    await eventually(async () => /\bactive\b/.test(await first.getAttribute('class')), 'row marked active');
    await screenshot('shell-items');
  });
});
