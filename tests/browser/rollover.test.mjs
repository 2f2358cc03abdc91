// Opens an exported navigation bar in headless Chromium: every picture must
// load, and the second button must swap to its mouse-over picture while the
// mouse rests on it and back when it leaves.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const page = process.env.GLINTEX_PAGE;
let browser;

before(async () => {
  assert.ok(page, 'GLINTEX_PAGE names the exported page');
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
});

test('every picture loads and the second button swaps on mouse-over', async () => {
  const tab = await browser.newPage();
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForLoadState('load');

  const images = await tab.$$eval('img', (all) =>
    all.map((img) => ({ src: img.getAttribute('src'), ok: img.complete && img.naturalWidth > 0 })));
  assert.equal(images.length, 3, 'one picture per entry');
  for (const img of images) assert.ok(img.ok, `picture ${img.src} loaded`);

  const second = tab.locator('img').nth(1);
  assert.match(await second.getAttribute('src'), /normal_1\.png$/);
  await second.hover();
  await tab.waitForFunction(() => /over_1\.png$/.test(document.images[1].src));
  assert.ok(await second.evaluate((img) => img.complete && img.naturalWidth > 0), 'mouse-over picture loaded');
  assert.match(await tab.locator('img').nth(0).getAttribute('src'), /normal_0\.png$/);

  await tab.mouse.move(1, 1);
  await tab.waitForFunction(() => /normal_1\.png$/.test(document.images[1].src));
  await tab.screenshot({ path: join(process.env.GLINTEX_SHOT_DIR || tmpdir(), 'glintex-rollover.png') });
});
