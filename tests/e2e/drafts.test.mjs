// End-to-end tests of leaving an edit in the real window: a draft with unsaved
// changes is not dropped for another item or a new one without a question, "Keep
// editing" gives back every typed value with the keyboard where it was, "Discard"
// goes on with the keyboard where it goes when nothing is asked; a lock asks nothing;
// and the next editor opens at its top.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  Key, bounded, click, clickRow, driver, editorState, gone, openRow, press, register, saveItem, screenshot,
  startWindow, stopWindow, syncNow, type, visible, waitForEditor, waitForView, test,
} from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
// The stand-in server serves every test file of the run: an address of its own.
const EMAIL = `drafts-${process.pid}@example.com`;
// Enough custom fields that an item's editor scrolls.
const MANY_FIELDS = Array.from({ length: 30 }, (_, i) => ({ label: `Question ${i + 1}`, value: `answer ${i + 1}`, hidden: false }));

let ready = false;
// The stored items' ids by name.
const ids = {};

before(async () => {
  await startWindow();
});

after(async () => {
  await stopWindow();
});

const values = (testIds) =>
  driver().executeScript(
    'return arguments[0].map((id) => document.querySelector(`[data-testid="${id}"]`)?.value ?? null);', testIds);

// Which field has the keyboard, and its caret.
const keyboard = () =>
  driver().executeScript(`
    const a = document.activeElement;
    return { testId: a?.dataset?.testid ?? a?.tagName ?? null, start: a?.selectionStart ?? null,
      end: a?.selectionEnd ?? null };`);

// What has the keyboard: its test id (the tag name of an element without one, as BODY)
// and the item id of a list row.
const focused = () =>
  driver().executeScript(`
    const a = document.activeElement;
    return { testId: a?.dataset?.testid ?? a?.tagName ?? null, id: a?.dataset?.id ?? null };`);

// The question's title and buttons as shown.
const question = async () => {
  const dialog = await visible('discard-dialog');
  return driver().executeScript(`
    const d = arguments[0];
    return { label: d.getAttribute('aria-label'), title: d.querySelector('h2').textContent,
      buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
      hasKeyboard: d.contains(document.activeElement) };`, dialog);
};

const scrollTop = () =>
  driver().executeScript('return document.querySelector(\'[data-testid="item-editor"] .editor-scroll\')?.scrollTop ?? null;');

// Scrolls the open editor's body to its end; answers how far that is.
const scrollToEnd = () =>
  driver().executeScript(`
    const body = document.querySelector('[data-testid="item-editor"] .editor-scroll');
    body.scrollTop = body.scrollHeight;
    return body.scrollTop;`);

describe('leaving an edit', () => {
  test('two stored items to move between', async (t) => {
    const server = process.env.E2E_SERVER_URL;
    if (!server) return t.skip('the stand-in server is not built');
    await register(server, EMAIL, PASSWORD);
    ids.Alpha = await saveItem({ name: 'Alpha', username: 'ada@example.com', password: 'old-site-password', fields: MANY_FIELDS });
    ids.Beta = await saveItem({ name: 'Beta', username: 'bob@example.com', password: 'beta-password', fields: MANY_FIELDS });
    await syncNow();
    await clickRow('Alpha');
    await waitForView('Alpha');
    ready = true;
  });

  // Each case: how the edit starts (answers the typed values by field, the last one
  // holding the keyboard), how it is left, and what shows once it is discarded.
  const cases = [
    {
      name: 'a stored item with a changed password left for another item',
      async edit() {
        await clickRow('Alpha');
        await waitForView('Alpha');
        await click('editor-edit');
        await type('editor-name', 'Alpha (work)');
        await type('field-password', 'new-site-password');
        return { 'editor-name': 'Alpha (work)', 'field-password': 'new-site-password' };
      },
      leave: () => clickRow('Beta'),
      opened: () => waitForView('Beta'),
    },
    {
      name: 'a new item left for New',
      async edit() {
        await click('new-item-button');
        await waitForEditor({ mode: 'edit', name: '' }, 'a new item');
        await type('editor-name', 'Draft login');
        await type('field-username', 'someone@example.com');
        return { 'editor-name': 'Draft login', 'field-username': 'someone@example.com' };
      },
      leave: () => click('new-item-button'),
      opened: () => waitForEditor({ mode: 'edit', name: '' }, 'another new item'),
    },
    {
      name: 'a new item left for a new one with Ctrl+N',
      async edit() {
        await click('new-item-button');
        await waitForEditor({ mode: 'edit', name: '' }, 'a new item');
        await type('field-password', 'typed-then-left');
        return { 'field-password': 'typed-then-left' };
      },
      leave: () => press(Key.CONTROL, 'n'),
      opened: () => waitForEditor({ mode: 'edit', name: '' }, 'another new item'),
    },
  ];

  for (const c of cases) {
    test(`${c.name}: asked first; Keep editing keeps every typed value, Discard goes on`, async (t) => {
      if (!ready) return t.skip('no items');
      const typed = await c.edit();
      const last = Object.keys(typed).at(-1);
      const text = typed[last];
      // The caret three characters before the end of the last field.
      await press(Key.ARROW_LEFT);
      await press(Key.ARROW_LEFT);
      await press(Key.ARROW_LEFT);
      assert.deepEqual(await keyboard(), { testId: last, start: text.length - 3, end: text.length - 3 });

      await c.leave();
      assert.deepEqual(await question(), {
        label: 'Discard unsaved changes?',
        title: 'Discard unsaved changes?',
        buttons: ['Keep editing', 'Discard'],
        hasKeyboard: true,
      });
      await screenshot(`drafts-question-${cases.indexOf(c)}`);
      await click('discard-keep');
      await gone('discard-dialog');
      assert.deepEqual(await values(Object.keys(typed)), Object.values(typed));
      assert.equal((await editorState()).mode, 'edit');
      assert.deepEqual(await keyboard(), { testId: last, start: text.length - 3, end: text.length - 3 });
      // The typing goes on where it stopped.
      await bounded(driver().actions().sendKeys('X').perform(), 'type on');
      const [after] = await values([last]);
      assert.equal(after, `${text.slice(0, -3)}X${text.slice(-3)}`);

      await c.leave();
      await visible('discard-dialog');
      await click('discard-confirm');
      await gone('discard-dialog');
      await c.opened();
    });
  }

  // Each way of leaving Alpha's edit from its password field, what opens, and where the
  // keyboard is once it has: a new item's editor takes it into its first field, a list
  // row keeps it.
  const departures = [
    {
      name: 'Ctrl+N',
      leave: () => press(Key.CONTROL, 'n'),
      opened: () => waitForEditor({ mode: 'edit', name: '' }, 'a new item'),
      keyboard: () => ({ testId: 'editor-name', id: null }),
    },
    {
      name: 'New',
      leave: () => click('new-item-button'),
      opened: () => waitForEditor({ mode: 'edit', name: '' }, 'a new item'),
      keyboard: () => ({ testId: 'editor-name', id: null }),
    },
    {
      name: 'a click on another item',
      leave: () => clickRow('Beta'),
      opened: () => waitForView('Beta'),
      keyboard: () => ({ testId: 'item-row', id: ids.Beta }),
    },
  ];

  for (const d of departures) {
    test(`after Discard for ${d.name} the opened item has the keyboard as when nothing was asked`, async (t) => {
      if (!ready) return t.skip('no items');
      // Nothing to ask: the edit holds no change.
      await openRow('Alpha');
      await click('editor-edit');
      await click('field-password');
      await d.leave();
      await d.opened();
      assert.deepEqual(await focused(), d.keyboard(), 'without a question');

      await openRow('Alpha');
      await click('editor-edit');
      await type('field-password', 'never-kept');
      await d.leave();
      await visible('discard-dialog');
      await click('discard-confirm');
      await gone('discard-dialog');
      await d.opened();
      assert.deepEqual(await focused(), d.keyboard(), 'after Discard');
      if (d.keyboard().testId !== 'editor-name') return;
      // Typing lands in the new item's name, and is taken back so the next test leaves
      // it without a question.
      await press('Z');
      assert.deepEqual(await values(['editor-name']), ['Z']);
      await press(Key.BACK_SPACE);
      assert.deepEqual(await values(['editor-name']), ['']);
    });
  }

  test('Escape means Keep editing', async (t) => {
    if (!ready) return t.skip('no items');
    await click('new-item-button');
    await waitForEditor({ mode: 'edit', name: '' }, 'a new item');
    await type('editor-name', 'Kept by Escape');
    await clickRow('Alpha');
    await visible('discard-dialog');
    await press(Key.ESCAPE);
    await gone('discard-dialog');
    assert.deepEqual(await values(['editor-name']), ['Kept by Escape']);
    await clickRow('Alpha');
    await click('discard-confirm');
    await waitForView('Alpha');
  });

  test('another item opens at its top', async (t) => {
    if (!ready) return t.skip('no items');
    await clickRow('Alpha');
    await waitForView('Alpha');
    assert.ok((await scrollToEnd()) > 0, 'the editor scrolls');
    await clickRow('Beta');
    await waitForView('Beta');
    assert.equal(await scrollTop(), 0);
  });

  test('a new item opens at its top, its type chips below the header', async (t) => {
    if (!ready) return t.skip('no items');
    await clickRow('Alpha');
    await waitForView('Alpha');
    assert.ok((await scrollToEnd()) > 0, 'the editor scrolls');
    await click('new-item-button');
    await waitForEditor({ mode: 'edit', name: '' }, 'a new item');
    await screenshot('drafts-new-item');
    assert.equal(await scrollTop(), 0);
    const chips = await driver().executeScript(`
      const head = document.querySelector('[data-testid="item-editor"] .editor-head').getBoundingClientRect();
      const chip = document.querySelector('[data-testid="type-chip-login"]').getBoundingClientRect();
      return { headBottom: Math.round(head.bottom), chipTop: Math.round(chip.top) };`);
    assert.ok(chips.chipTop >= chips.headBottom, `chips at ${chips.chipTop}, header ends at ${chips.headBottom}`);
  });

  test('a lock during an edit asks nothing and closes the item', async (t) => {
    if (!ready) return t.skip('no items');
    await clickRow('Alpha');
    await waitForView('Alpha');
    await click('editor-edit');
    await type('field-password', 'never-saved');
    await click('lock-button');
    await visible('lock-card');
    await gone('discard-dialog');
    await type('lock-password', PASSWORD);
    await click('lock-submit');
    await visible('unlocked-screen');
    await visible('empty-pane');
    await gone('item-editor');
    await gone('discard-dialog');
  });
});
