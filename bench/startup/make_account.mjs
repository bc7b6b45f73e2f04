// Registers one account through the real window, so that compare.sh can start the
// program on a locked vault: node make_account.mjs <webdriver url> <tarnwell> <server url> <password>
// The driver starts `tarnwell --automation` with the environment it was given (the
// XDG_DATA_HOME that the account lands in). Uses the end-to-end tests' selenium-webdriver.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../tests/e2e/package.json'));
const { Builder, By, until } = require('selenium-webdriver');

const [driverUrl, app, server, password] = process.argv.slice(2);
const STEP_MS = 20_000;

const driver = await new Builder()
  .usingServer(driverUrl)
  .withCapabilities({
    browserName: 'tarnwell',
    'webkitgtk:browserOptions': { binary: app, args: ['--automation'] },
  })
  .build();
try {
  await driver.manage().setTimeouts({ script: STEP_MS, pageLoad: STEP_MS, implicit: 0 });
  const find = async (id) => {
    const element = await driver.wait(until.elementLocated(By.css(`[data-testid="${id}"]`)), STEP_MS);
    await driver.wait(until.elementIsVisible(element), STEP_MS);
    return element;
  };
  const type = async (id, text) => {
    const element = await find(id);
    await element.clear();
    await element.sendKeys(text);
  };
  await find('signin-card');
  await (await find('auth-mode-register')).click();
  await type('auth-server', server);
  await type('auth-email', 'bench@example.com');
  await type('auth-password', password);
  await type('auth-confirm', password);
  await (await find('auth-submit')).click();
  await find('unlocked-screen');
  await (await find('lock-button')).click();
  await find('lock-card');
} finally {
  // The window closes with the session; an error while it goes is of no interest.
  await driver.quit().catch(() => {});
}
