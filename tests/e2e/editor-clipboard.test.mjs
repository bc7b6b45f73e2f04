// End-to-end test of the clearing clipboard: a password copied in the editor is gone
// from the X clipboard 30 s later although another application has the focus by then
// (the usual case: copy, switch to the browser, paste).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import {
  click, driver, eventually, register, screenshot, startWindow, stopWindow, test, type, visible, waitForToast,
} from './harness.mjs';

const PASSWORD = 'correct horse battery staple';
// The stand-in server serves every test file of the run: an address of its own.
const EMAIL = `clipboard-${process.pid}@example.com`;
const SECRET = 'Clipboard-Secret-7431';
// The clearing clipboard's delay, plus a margin.
const CLIPBOARD_WAIT_MS = 32_000;

function clipboardText() {
  try {
    return execFileSync('xclip', ['-o', '-selection', 'clipboard'], { timeout: 5_000, stdio: ['ignore', 'pipe', 'ignore'] })
      .toString();
  } catch {
    return ''; // no text on the clipboard
  }
}

const focusedWindow = () => execFileSync('xdotool', ['getwindowfocus'], { timeout: 5_000 }).toString().trim();

before(async () => {
  await startWindow();
});

after(async () => {
  await stopWindow();
});

describe('the clearing clipboard', () => {
  test('a copied password is cleared while another window has the focus', async (t) => {
    const server = process.env.E2E_SERVER_URL;
    if (!server) return t.skip('the stand-in server is not built');
    await register(server, EMAIL, PASSWORD);
    await click('new-item-button');
    await type('editor-name', 'Mail');
    await type('field-password', SECRET);
    await click('editor-save');
    await eventually(async () => (await driver().findElements({ css: '[data-testid="editor-title"]' })).length === 1,
      'the saved item in view mode');

    await click('field-password-copy');
    await eventually(async () => clipboardText() === SECRET, 'the password on the clipboard');
    await waitForToast('Password copied — clipboard clears in 30 s');
    await screenshot('editor-clipboard-copied');

    // Another X client takes the focus, as a browser the user switches to would.
    const other = spawn('xmessage', ['-geometry', '300x120+900+700', 'another application'], { stdio: 'ignore' });
    try {
      let windowId = '';
      await eventually(async () => {
        try {
          windowId = execFileSync('xdotool', ['search', '--onlyvisible', '--name', '^xmessage$'], { timeout: 5_000 })
            .toString().trim().split('\n')[0];
        } catch {
          windowId = '';
        }
        return windowId !== '';
      }, 'the other window');
      execFileSync('xdotool', ['windowfocus', '--sync', windowId], { timeout: 5_000 });
      assert.equal(focusedWindow(), windowId);
      assert.equal(await driver().executeScript('return document.hasFocus()'), false);
      assert.equal(clipboardText(), SECRET);

      await new Promise((resolve) => setTimeout(resolve, CLIPBOARD_WAIT_MS));
      assert.equal(focusedWindow(), windowId, 'the other window kept the focus');
      assert.equal(clipboardText(), '');
    } finally {
      other.kill();
    }
  });
});
