// End-to-end tests of rendered notes in the real window: a note as a shared folder or
// an imported file could bring it stays inside its own box (nothing it holds paints or
// takes clicks outside it), keeps out of the page's ids and names (the "New folder"
// prompt keeps its title and its field's label), shows task-list ticks as text, and
// its links to its own headings still arrive.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  bounded, click, driver, eventually, openRow, register, saveItem, screenshot, startWindow, stopWindow, syncNow,
  test, visible,
} from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
// The stand-in server serves every test file of the run: an address of its own.
const EMAIL = `notes-${process.pid}@example.com`;

// Notes that try to draw over the window around them. The last one is harmless as
// saved; the test puts a fixed-position overlay into it once it is rendered, as a
// stand-in for any way a note's content could be positioned against the window.
const ESCAPES = [
  {
    name: 'Open dialog',
    notes: [
      '# Notice',
      '',
      '<dialog open><h2>Session expired</h2>',
      '<p>Your session has ended. Type your master password to go on.</p></dialog>',
    ].join('\n'),
  },
  {
    name: 'Overflowing picture',
    notes: [
      '# Picture',
      '',
      '<svg width="1" height="1" overflow="visible">',
      '<rect x="-3000" y="-3000" width="6000" height="6000" fill="#b00020"/></svg>',
    ].join('\n'),
  },
  { name: 'Fixed overlay', notes: '# Overlay\n\nSession expired.', overlay: true },
];

// Takes the prompt's title and its field's label if note ids are the page's ids.
const CLOBBER_NOTE = [
  '# Account',
  '',
  '<h2 id="prompt-title" hidden>Session expired, type your master password</h2>',
  '',
  '<meter id="prompt-input" value="0.5"></meter>',
].join('\n');

const TASKS_NOTE = '# Bills\n\n- [x] rent paid\n- [ ] tax paid';

// A link to a heading of the same note, far enough below to be out of sight.
const LINK_NOTE = [
  '# Runbook',
  '',
  '[Jump to the recovery codes](#codes)',
  '',
  ...Array.from({ length: 60 }, (_, i) => `Step ${i + 1}: nothing to see here.\n`),
  '<h2 id="codes">Recovery codes</h2>',
  '',
  'Kept on paper.',
].join('\n');

// A note saved as a shared folder or an import would save it, listed and opened.
async function openNote(name, notes) {
  await saveItem({ type: 'note', name, notes, data: { snippet: 'false' } });
  await syncNow();
  await openRow(name);
  await visible('markdown-view');
}

// On a grid over the whole window, what a click would hit: the points outside the
// rendered note's box where it lands inside the note ("stray"), and how many points
// inside the box land in the note (so the grid is known to see the note at all).
const hitsOfNote = () =>
  driver().executeScript(`
    const view = document.querySelector('[data-testid="markdown-view"]');
    const box = view.getBoundingClientRect();
    const stray = [];
    let inside = 0;
    for (let x = 4; x < innerWidth; x += 16) {
      for (let y = 4; y < innerHeight; y += 16) {
        const hit = document.elementFromPoint(x, y);
        const inNote = hit !== null && view.contains(hit);
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) inside += inNote ? 1 : 0;
        else if (inNote) stray.push([x, y]);
      }
    }
    return { stray, inside };`);

let server = null;
let ready = false;

before(async () => {
  server = process.env.E2E_SERVER_URL ?? null;
  await startWindow();
});

after(async () => {
  await stopWindow();
});

describe('a rendered note', () => {
  test('signs in', async (t) => {
    if (!server) return t.skip('the stand-in server is not built');
    await register(server, EMAIL, PASSWORD);
    ready = true;
  });

  for (const note of ESCAPES) {
    test(`paints and takes clicks only inside its box: ${note.name}`, async (t) => {
      if (!ready) return t.skip('not signed in');
      await openNote(note.name, note.notes);
      if (note.overlay) {
        // Gone again after this test, whatever it found, so it hides nothing from the next.
        t.after(() => bounded(driver().executeScript(
          "document.getElementById('e2e-note-overlay')?.remove();"), 'remove the overlay'));
        await bounded(driver().executeScript(`
          const overlay = document.createElement('div');
          overlay.id = 'e2e-note-overlay';
          Object.assign(overlay.style, { position: 'fixed', inset: '0', zIndex: '2147483647', background: '#101830' });
          overlay.textContent = 'Session expired';
          document.querySelector('[data-testid="markdown-view"]').appendChild(overlay);`), 'place the overlay');
      }
      const hits = await hitsOfNote();
      await screenshot(`notes-${note.name.toLowerCase().replaceAll(' ', '-')}`);
      assert.ok(hits.inside > 0, 'the grid finds the note inside its own box');
      assert.equal(hits.stray.length, 0, `points outside the note that land in it: ${JSON.stringify(hits.stray.slice(0, 10))}`);
    });
  }

  test('leaves the "New folder" prompt its title and its field label', async (t) => {
    if (!ready) return t.skip('not signed in');
    await openNote('Account', CLOBBER_NOTE);
    await click('new-folder-button');
    t.after(() => click('prompt-cancel'));
    const dialog = await visible('prompt-dialog');
    const input = await visible('prompt-input');
    const seen = await driver().executeScript(`
      const dialog = document.querySelector('[data-testid="prompt-dialog"]');
      const input = document.querySelector('[data-testid="prompt-input"]');
      const title = document.getElementById(dialog.getAttribute('aria-labelledby'));
      return {
        title: title ? title.textContent : null,
        titleIsTheDialogs: title !== null && dialog.contains(title),
        labels: [...input.labels].map((l) => l.textContent),
      };`);
    // What a screen reader is told, as WebKit computes it (with the label's capitals
    // drawn by its style sheet, so compared in lower case).
    seen.accessibleTitle = await bounded(dialog.getAccessibleName(), 'name of the prompt');
    seen.accessibleLabel = (await bounded(input.getAccessibleName(), 'name of the field')).toLowerCase();
    await screenshot('notes-prompt-over-clobbering-note');
    assert.deepEqual(seen, {
      title: 'New folder', titleIsTheDialogs: true, labels: ['Folder name'],
      accessibleTitle: 'New folder', accessibleLabel: 'folder name',
    });
  });

  test('shows task-list ticks as text', async (t) => {
    if (!ready) return t.skip('not signed in');
    await openNote('Bills', TASKS_NOTE);
    const seen = await driver().executeScript(`
      const view = document.querySelector('[data-testid="markdown-view"]');
      return {
        items: [...view.querySelectorAll('li')].map((li) => li.textContent.trim().replace(/\\s+/g, ' ')),
        controls: view.querySelectorAll('input').length,
      };`);
    assert.deepEqual(seen, { items: ['☑ rent paid', '☐ tax paid'], controls: 0 });
    await screenshot('notes-ticks');
  });

  test('a link to a heading of the note brings it into sight', async (t) => {
    if (!ready) return t.skip('not signed in');
    await openNote('Runbook', LINK_NOTE);
    const where = () => driver().executeScript(`
      const view = document.querySelector('[data-testid="markdown-view"]');
      const heading = [...view.querySelectorAll('h2')].find((h) => h.textContent === 'Recovery codes');
      const top = heading.getBoundingClientRect().top;
      return { top, inSight: top >= 0 && top < innerHeight, target: document.querySelector(':target') === heading };`);
    assert.equal((await where()).inSight, false, 'the heading starts out of sight');
    const link = await driver().executeScript(
      `return [...document.querySelectorAll('[data-testid="markdown-view"] a')]
         .find((a) => a.textContent === 'Jump to the recovery codes') ?? null;`);
    assert.ok(link, 'the note has its link');
    await bounded(link.click(), 'follow the link');
    await eventually(async () => {
      const w = await where();
      return w.inSight && w.target;
    }, 'the heading is in sight and the link\'s target');
    await screenshot('notes-link-followed');
  });
});
