// The modern (CSS only) export in headless Chromium, served over HTTP with a
// strict Content-Security-Policy (no inline script, no inline style): every
// picture loads without a console error, hover and keyboard focus show the
// mouse-over picture, an entry without a URL takes no focus, the templates'
// rounded corners are transparent, smooth and fringe-free at 1x, 2x and 3x,
// picture sheets look like single files, and axe-core finds no accessibility
// violation. The classic export of the same bar under the same header shows
// that the header is enforced: its inline handlers never run. A bar with
// drop-downs opens them by mouse (and keeps them open on the way down), by
// keyboard and on a touch screen.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import { chromium } from 'playwright-core';

const siteRoot = process.env.GLINTEX_SITE;
const shotDir = process.env.GLINTEX_SHOT_DIR || tmpdir();
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const policy = "default-src 'self'";
const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.png': 'image/png',
                '.webp': 'image/webp', '.js': 'text/javascript' };

let server;
let origin;
let browser;

// Serves the exported sites (and axe-core, from the same origin so the
// policy lets it run) with the policy on every answer.
function serve(request, response) {
  const url = new URL(request.url, 'http://localhost');
  if (url.pathname === '/favicon.ico') {  // the sites have none; the browser asks anyway
    response.writeHead(204, { 'Content-Security-Policy': policy });
    response.end();
    return;
  }
  const file = url.pathname === '/axe.min.js'
    ? axePath
    : normalize(join(siteRoot, decodeURIComponent(url.pathname)));
  const inside = file === axePath || file.startsWith(normalize(siteRoot) + sep);
  let found = false;
  try { found = inside && statSync(file).isFile(); } catch { found = false; }
  if (!found) {
    response.writeHead(404, { 'Content-Security-Policy': policy });
    response.end();
    return;
  }
  response.writeHead(200, { 'Content-Security-Policy': policy,
                            'Content-Type': types[extname(file)] || 'application/octet-stream' });
  createReadStream(file).pipe(response);
}

before(async () => {
  assert.ok(siteRoot, 'GLINTEX_SITE names the folder of the exported sites');
  server = createServer(serve);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
});

// Opens a page and collects its console errors, failed requests and
// policy violations.
async function open(path, options = { viewport: { width: 640, height: 200 } }) {
  const tab = await browser.newPage(options);
  const problems = [];
  tab.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  tab.on('pageerror', (e) => problems.push(String(e)));
  tab.on('requestfailed', (r) => problems.push(`failed: ${r.url()}`));
  const answer = await tab.goto(`${origin}${path}`);
  assert.equal(answer.headers()['content-security-policy'], policy);
  await tab.waitForLoadState('load');
  return { tab, problems };
}

// Opacity of the normal and the mouse-over picture of list item n (from 1).
function pictures(tab, n) {
  return tab.evaluate((item) => {
    const images = document.querySelectorAll(`nav li:nth-child(${item}) img`);
    return [...images].map((img) => getComputedStyle(img).opacity);
  }, n);
}

// The opacity of the first picture of the bar at its corner and at its centre.
function firstPictureAlpha(tab) {
  return tab.evaluate(() => {
    const img = document.querySelector('nav img');
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const at = (x, y) => context.getImageData(x, y, 1, 1).data[3];
    return { corner: at(0, 0), face: at(img.naturalWidth >> 1, img.naturalHeight >> 1) };
  });
}

test('the modern bar works under a strict policy, by mouse and by keyboard', async () => {
  const { tab, problems } = await open('/modern/index.html');

  const images = await tab.$$eval('img', (all) =>
    all.map((img) => ({ src: img.getAttribute('src'), ok: img.complete && img.naturalWidth > 0 })));
  assert.equal(images.length, 8, 'a normal and a mouse-over picture per entry');
  for (const img of images) assert.ok(img.ok, `picture ${img.src} loaded`);
  assert.deepEqual(await pictures(tab, 2), ['1', '0']);

  // The mouse over the second button shows its mouse-over picture alone.
  await tab.locator('nav li:nth-child(2) a').hover();
  assert.deepEqual(await pictures(tab, 2), ['0', '1']);
  assert.deepEqual(await pictures(tab, 1), ['1', '0']);
  await tab.mouse.move(630, 190);
  assert.deepEqual(await pictures(tab, 2), ['1', '0']);

  // Tab reaches the links in order; the entry without a URL is skipped.
  const focused = () => tab.evaluate(() => document.activeElement.getAttribute('href'));
  await tab.keyboard.press('Tab');
  assert.equal(await focused(), 'http://example.com/');
  assert.deepEqual(await pictures(tab, 1), ['0', '1']);
  await tab.keyboard.press('Tab');
  assert.equal(await focused(), 'http://example.com/products');
  assert.deepEqual(await pictures(tab, 1), ['1', '0']);
  assert.deepEqual(await pictures(tab, 2), ['0', '1']);
  await tab.keyboard.press('Tab');
  assert.equal(await focused(), 'mailto:team@example.com');
  assert.equal(await tab.locator('nav li:nth-child(3) span').count(), 1);

  // The rounded corners are transparent, the face of the button is not.
  assert.deepEqual(await firstPictureAlpha(tab), { corner: 0, face: 255 });

  assert.deepEqual(problems, [], 'no console error, failed request or policy violation');

  // The second button under the mouse while the first holds the keyboard focus.
  await tab.keyboard.press('Shift+Tab');
  await tab.keyboard.press('Shift+Tab');
  await tab.locator('nav li:nth-child(2) a').hover();
  await tab.screenshot({ path: join(shotDir, 'glintex-modern.png') });
  await tab.close();
});

test('axe-core finds no violation on the modern page', async () => {
  const { tab } = await open('/modern/index.html');
  await tab.addScriptTag({ url: '/axe.min.js' });
  const violations = await tab.evaluate(async () =>
    (await window.axe.run(document)).violations.map((v) =>
      `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
  assert.deepEqual(violations, []);
  await tab.close();
});

test('the classic bar under the same policy never swaps: the header is enforced', async () => {
  const { tab, problems } = await open('/classic/index.html');
  const second = tab.locator('img').nth(1);
  await second.hover();
  await tab.waitForTimeout(300);
  assert.match(await second.getAttribute('src'), /normal_1\.png$/);
  assert.ok(problems.some((p) => /Content Security Policy/.test(p)),
            `the blocked inline script is reported: ${problems.join(' | ')}`);
  await tab.close();
});

// The file each image of list item n shows and the width of that file in
// pixels (naturalWidth is in CSS pixels: the file's width over its density).
function sources(tab, n) {
  return tab.evaluate(async (item) => {
    const images = document.querySelectorAll(`nav li:nth-child(${item}) img`);
    return Promise.all([...images].map(async (img) => {
      const file = await createImageBitmap(await (await fetch(img.currentSrc)).blob());
      return { src: img.currentSrc.replace(/^.*\//, ''), width: file.width, css: img.naturalWidth };
    }));
  }, n);
}

for (const scale of [2, 3]) {
  test(`a ${scale}x screen gets the ${scale}x pictures, and hover still swaps them`, async () => {
    const { tab, problems } = await open('/dense/products.html',
      { viewport: { width: 640, height: 200 }, deviceScaleFactor: scale });
    await tab.waitForFunction(() => [...document.images].every((img) => img.complete));
    assert.deepEqual(await sources(tab, 1), [
      { src: `normal_0@${scale}x.png`, width: 120 * scale, css: 120 },
      { src: `over_0@${scale}x.png`, width: 120 * scale, css: 120 }]);
    // Laid out at the CSS size all the same.
    const box = await tab.locator('nav li:nth-child(1) img').first().boundingBox();
    assert.deepEqual([box.width, box.height], [120, 30]);
    assert.deepEqual(await pictures(tab, 1), ['1', '0']);
    await tab.locator('nav li:nth-child(1) a').hover();
    assert.deepEqual(await pictures(tab, 1), ['0', '1']);
    // The painted-again corners are transparent, the border and face are not.
    assert.deepEqual(await firstPictureAlpha(tab), { corner: 0, face: 255 });
    assert.deepEqual(problems, []);
    await tab.screenshot({ path: join(shotDir, `glintex-modern-${scale}x.png`) });
    await tab.close();
  });
}

test('the current page is marked and shows its mouse-over picture without hover', async () => {
  const { tab } = await open('/dense/products.html');
  const current = await tab.$$eval('[aria-current]', (all) =>
    all.map((e) => `${e.tagName} ${e.getAttribute('href')} ${e.getAttribute('aria-current')}`));
  assert.deepEqual(current, ['A http://example.com/products page']);
  await tab.mouse.move(630, 190);
  assert.deepEqual(await pictures(tab, 2), ['0', '1']);
  assert.deepEqual(await pictures(tab, 1), ['1', '0']);
  await tab.close();
});

test('a row wider than a phone wraps, so every button is seen without scrolling sideways', async () => {
  const { tab, problems } = await open('/wide/index.html',
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 });
  const layout = await tab.evaluate(() => ({
    scrollWidth: document.scrollingElement.scrollWidth,
    boxes: [...document.querySelectorAll('nav li')].map((li) => {
      const r = li.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top };
    }),
  }));
  assert.ok(layout.scrollWidth <= 360, `no sideways scrolling (${layout.scrollWidth})`);
  assert.equal(layout.boxes.length, 5);
  for (const b of layout.boxes) assert.ok(b.left >= 0 && b.right <= 360, JSON.stringify(b));
  assert.ok(new Set(layout.boxes.map((b) => b.top)).size > 1, 'more than one row');
  assert.deepEqual(problems, []);
  await tab.screenshot({ path: join(shotDir, 'glintex-modern-360.png') });
  await tab.close();

  // A wide screen keeps one row.
  const wide = await open('/wide/index.html', { viewport: { width: 1280, height: 200 } });
  const tops = await wide.tab.$$eval('nav li', (all) => all.map((li) => li.getBoundingClientRect().top));
  assert.equal(new Set(tops).size, 1);
  await wide.tab.screenshot({ path: join(shotDir, 'glintex-modern-1x.png') });
  await wide.tab.close();
});

// Whether each link of the bar is shown, by its href.
function shownLinks(tab) {
  return tab.$$eval('nav a', (all) =>
    Object.fromEntries(all.map((a) => [a.getAttribute('href'), a.checkVisibility()])));
}

test('a drop-down opens on hover and stays open on the way down to its last entry', async () => {
  const { tab, problems } = await open('/menu/parts.html', { viewport: { width: 800, height: 300 } });
  const products = tab.locator('nav > ul > li:nth-child(2) > a');
  const kits = tab.locator('a[href="kits.html"]');
  assert.equal(await kits.isVisible(), false, 'closed before the mouse comes');

  const from = await products.boundingBox();
  await tab.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  assert.equal(await kits.isVisible(), true);
  const to = await kits.boundingBox();
  assert.deepEqual([to.width, to.height], [150, 26], 'sub-entries have their own button size');
  // Straight down in small steps: open at every one of them.
  const steps = 12;
  for (let i = 1; i <= steps; i += 1) {
    await tab.mouse.move(from.x + from.width / 2,
                         from.y + from.height / 2 + ((to.y + to.height / 2) - (from.y + from.height / 2)) * i / steps);
    assert.equal(await kits.isVisible(), true, `open at step ${i}`);
  }
  await kits.hover();
  const kitsPictures = await kits.evaluate((a) => [...a.querySelectorAll('img')].map((i) => getComputedStyle(i).opacity));
  assert.deepEqual(kitsPictures, ['0', '1'], 'the sub-entry under the mouse shows its mouse-over picture');
  await tab.screenshot({ path: join(shotDir, 'glintex-dropdown-hover.png') });

  await tab.mouse.move(790, 290);
  assert.equal(await kits.isVisible(), false, 'closed when the mouse leaves');
  assert.deepEqual(problems, []);
  await tab.close();
});

test('Tab walks an entry, its sub-entries, then the next entry, each one shown', async () => {
  const { tab } = await open('/menu/parts.html', { viewport: { width: 800, height: 300 } });
  const order = [];
  for (let i = 0; i < 8; i += 1) {
    await tab.keyboard.press('Tab');
    order.push(await tab.evaluate(() => {
      const a = document.activeElement;
      const box = a.getBoundingClientRect();
      return `${a.getAttribute('href')} ${a.checkVisibility() && box.width > 0 && box.height > 0}`;
    }));
  }
  assert.deepEqual(order, ['index.html true', 'products.html true', 'tools.html true',
                           'parts.html true', 'kits.html true', 'about.html true',
                           'team.html true', 'history.html true']);
  await tab.keyboard.press('Tab');
  assert.equal(await tab.evaluate(() => document.activeElement.getAttribute('href')),
               'mailto:team@example.com');
  assert.equal((await shownLinks(tab))['history.html'], false, 'closed once the focus left it');
  await tab.close();
});

test('a phone shows every sub-entry under its entry without hover or sideways scrolling', async () => {
  const { tab, problems } = await open('/menu/parts.html',
    { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const shown = await shownLinks(tab);
  for (const [href, visible] of Object.entries(shown)) assert.equal(visible, true, href);
  assert.equal(Object.keys(shown).length, 9);
  const layout = await tab.evaluate(() => ({
    scrollWidth: document.scrollingElement.scrollWidth,
    boxes: [...document.querySelectorAll('nav a')].map((a) => {
      const r = a.getBoundingClientRect();
      return { left: r.left, right: r.right };
    }),
  }));
  assert.ok(layout.scrollWidth <= 360, `no sideways scrolling (${layout.scrollWidth})`);
  for (const b of layout.boxes) assert.ok(b.left >= 0 && b.right <= 360, JSON.stringify(b));
  assert.deepEqual(problems, []);
  await tab.screenshot({ path: join(shotDir, 'glintex-dropdown-360.png'), fullPage: true });
  await tab.close();
});

test('the current sub-entry and its entry are marked; axe finds nothing, closed or open', async () => {
  const { tab } = await open('/menu/parts.html', { viewport: { width: 800, height: 300 } });
  const current = await tab.$$eval('[aria-current]', (all) =>
    all.map((e) => `${e.getAttribute('href')} ${e.getAttribute('aria-current')}`));
  assert.deepEqual(current, ['products.html true', 'parts.html page']);
  await tab.mouse.move(790, 290);
  const section = await tab.$$eval('nav > ul > li:nth-child(2) > a > img',
                                   (all) => all.map((img) => getComputedStyle(img).opacity));
  assert.deepEqual(section, ['0', '1'], 'the section shows its mouse-over picture');

  await tab.addScriptTag({ url: '/axe.min.js' });
  const audit = () => tab.evaluate(async () =>
    (await window.axe.run(document)).violations.map((v) =>
      `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
  assert.deepEqual(await audit(), [], 'closed');
  await tab.locator('nav > ul > li:nth-child(3) > a').hover();
  assert.equal(await tab.locator('a[href="history.html"]').isVisible(), true);
  assert.deepEqual(await audit(), [], 'open');
  await tab.close();
});

// One screen of density `scale` on `path`: the bar still and with the mouse
// over its first button, and every request the page made.
async function barShots(path, scale) {
  const tab = await browser.newPage({ viewport: { width: 640, height: 200 }, deviceScaleFactor: scale });
  const requests = [];
  tab.on('request', (r) => requests.push(new URL(r.url()).pathname.split('/').pop()));
  await tab.goto(`${origin}${path}`);
  await tab.waitForLoadState('networkidle');
  const nav = tab.locator('nav');
  const still = await nav.screenshot();
  const loaded = requests.length;
  await tab.locator('nav li:nth-child(1) a').hover();
  await tab.waitForTimeout(100);
  const hovered = await nav.screenshot();
  await tab.close();
  return { still, hovered, requests, onHover: requests.slice(loaded) };
}

// A blank page that reads screenshots back into pixels (the served pages
// allow no data: pictures): window.pixelsOf(base64 PNG) gives its ImageData.
async function screenshotReader() {
  const reader = await browser.newPage();
  await reader.evaluate(() => {
    window.pixelsOf = async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const canvas = document.createElement('canvas');
      canvas.width = img.naturalWidth;
      canvas.height = img.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(img, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height);
    };
  });
  return reader;
}

// The largest difference of any channel between two screenshots of one size.
async function largestDifference(reader, a, b) {
  return reader.evaluate(async ({ first, second }) => {
    const [x, y] = [await window.pixelsOf(first), await window.pixelsOf(second)];
    if (x.width !== y.width || x.height !== y.height) return Infinity;
    let largest = 0;
    for (let i = 0; i < x.data.length; i++) largest = Math.max(largest, Math.abs(x.data[i] - y.data[i]));
    return largest;
  }, { first: a.toString('base64'), second: b.toString('base64') });
}

test('picture sheets look like the single files at 2x and 3x, and hovering fetches nothing', async () => {
  const reader = await screenshotReader();
  for (const scale of [2, 3]) {
    const files = await barShots('/dense/products.html', scale);
    for (const sheet of ['/sheet/products.html', '/pngsheet/products.html']) {
      const packed = await barShots(sheet, scale);
      if (sheet.startsWith('/pngsheet')) {
        assert.ok(packed.still.equals(files.still), `${sheet} at ${scale}x looks like the files`);
        assert.ok(packed.hovered.equals(files.hovered), `${sheet} at ${scale}x hovered`);
      } else {
        // The same pixels; Chromium's WebP decoder rounds the partly
        // covered corner pixels' premultiplied colours its own way.
        for (const state of ['still', 'hovered']) {
          const largest = await largestDifference(reader, packed[state], files[state]);
          assert.ok(largest <= 1, `${sheet} at ${scale}x ${state}: differs by ${largest}`);
        }
      }
      assert.deepEqual(packed.onHover, [], 'nothing is fetched on hover');
      const pictures = packed.requests.filter((name) => /\.(png|webp)$/.test(name));
      assert.deepEqual(pictures, [`sheet_0@${scale}x.${sheet.startsWith('/sheet') ? 'webp' : 'png'}`]);
    }
  }
  await reader.close();
});

test('a sheet bar keeps every name: axe finds nothing and forced colours show the names', async () => {
  const { tab, problems } = await open('/sheet/products.html');
  const names = await tab.$$eval('nav li > *', (all) => all.map((item) => item.textContent));
  assert.deepEqual(names, ['Home page', 'Products', 'Soon', 'Write to us']);
  await tab.addScriptTag({ url: '/axe.min.js' });
  const violations = await tab.evaluate(async () =>
    (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.help}`));
  assert.deepEqual(violations, []);
  await tab.emulateMedia({ forcedColors: 'active' });
  const shown = await tab.$$eval('nav li > * > span', (all) =>
    all.map((span) => span.getBoundingClientRect().width > 10));
  assert.deepEqual(shown, [true, true, true, true], 'every name shows in forced colours');
  assert.deepEqual(problems, []);
  await tab.screenshot({ path: join(shotDir, 'glintex-sheet-forced-colors.png') });
  await tab.close();
});

// The four corner squares (`side` device pixels) of a screenshot: the
// brightest channel value in them, and how many grey levels they hold.
async function cornerLevels(reader, png, side) {
  return reader.evaluate(async ({ data, side }) => {
    const shot = await window.pixelsOf(data);
    let brightest = 0;
    const levels = new Set();
    for (const [x0, y0] of [[0, 0], [shot.width - side, 0], [0, shot.height - side],
                            [shot.width - side, shot.height - side]]) {
      for (let y = y0; y < y0 + side; y++) {
        for (let x = x0; x < x0 + side; x++) {
          const i = (y * shot.width + x) * 4;
          brightest = Math.max(brightest, shot.data[i], shot.data[i + 1], shot.data[i + 2]);
          levels.add(shot.data[i + 1]);
        }
      }
    }
    return { brightest, levels: levels.size };
  }, { data: png.toString('base64'), side });
}

test('rounded corners are smooth and show no light fringe on a black page at 1x, 2x and 3x', async () => {
  const reader = await screenshotReader();
  for (const edge of ['plain', 'smooth']) {
    for (const scale of [1, 2, 3]) {
      const tab = await browser.newPage({ viewport: { width: 320, height: 120 }, deviceScaleFactor: scale });
      await tab.goto(`${origin}/dark-${edge}/index.html`);
      await tab.waitForLoadState('networkidle');
      const shot = await tab.locator('nav li:nth-child(1) img').first().screenshot();
      if (scale === 3) await tab.screenshot({ path: join(shotDir, `glintex-corners-${edge}-3x.png`) });
      await tab.close();
      const corners = await cornerLevels(reader, shot, 6 * scale);
      // Nothing lighter than the border (#606060): the white background
      // of the template never shows.
      assert.ok(corners.brightest <= 0x62, `${edge} at ${scale}x: brightest ${corners.brightest}`);
      // Black page, border, and partly covered pixels between them.
      assert.ok(corners.levels >= 4, `${edge} at ${scale}x: ${corners.levels} levels`);
    }
  }
  await reader.close();
});
