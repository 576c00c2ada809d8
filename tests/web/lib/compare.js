// Two pictures of the same window compared region by region; a region is a
// control's rectangle as its window's table places it, the same place in
// both pictures. Both pictures are first seen slightly out of focus (each
// pixel the mean of the 3 x 3 around it). A pixel of one then counts as
// different when no pixel of the other within RADIUS pixels of its place has
// its colour to within COLOUR_LIMIT in every channel, looked at both ways (so
// that a control missing from either picture shows). A region fails when
// more than MIN_PIXELS + SHARE_LIMIT of its pixels differ. A band of FRAME
// pixels either side of the edges of the controls the toolkit draws a frame
// around is left out.
//
// The numbers come from the main window, the hardware shop and the desktop,
// the page's pictures from chromium against the desktop game's from Qt under
// Xvfb, once as they are and once with every control of the page in turn
// moved by 3, 6 or 10 pixels, hidden, or drawn in another colour.
// - BLUR and RADIUS 2: the two rasterisers draw the same text with its
//   strokes up to two pixels apart along a caption (hinting against
//   fractional advances: a thin "I" is one dark column in one and two grey
//   ones in the other). Out of focus both are the same grey smear, and the
//   radius takes the drift. A control moved 6 pixels shows in 74 of 76
//   cases, 10 pixels in all, 3 pixels in three of four.
// - COLOUR_LIMIT 40: with that, a control whose text and fill match differs
//   by no pixel at all (by up to 15 at 32). What must show is past it: the
//   desktop's button face (#EFEFEF to #FCFCFC) against a grey one (#D4D0C8)
//   is 26 to 52 apart, the desktop's beige (#F0CAA6) against the window's
//   grey 48, red text against black 255; every control recoloured, and all
//   but the empty ones hidden, failed.
// - FRAME 5 (at most a fifth of the control's size): bevels, rounded
//   corners, the focus frame and its glow are the toolkit's own style, drawn
//   there on buttons, panels, gauges and edits; a control's place, size,
//   fill, caption and picture are what is compared. Labels and pictures have
//   no frame and are compared to their edges.
// - MIN_PIXELS 20 and SHARE_LIMIT 0.1%: far above the matched controls'
//   nothing; a caption moved 3 pixels gives 10 to 40, a control hidden or
//   recoloured hundreds. The share lets a whole window carry a few pixels of
//   each of its controls.
'use strict';

const RADIUS = 2;
const BLUR = 1;
const COLOUR_LIMIT = 40;
const FRAME = 5;
const MIN_PIXELS = 20;
const SHARE_LIMIT = 0.001;

// 1 where a pixel of `a` has no match in `b` near it.
function unmatched(a, b, radius, limit) {
  const { width, height } = a;
  const out = new Uint8Array(width * height);
  const A = a.data, B = b.data;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      const r = A[i], g = A[i + 1], bl = A[i + 2];
      let found = false;
      for (let dy = -radius; dy <= radius && !found; dy++) {
        const yy = y + dy;
        if (yy < 0 || yy >= height) continue;
        for (let dx = -radius; dx <= radius; dx++) {
          const xx = x + dx;
          if (xx < 0 || xx >= width) continue;
          const j = (yy * width + xx) * 4;
          if (Math.abs(B[j] - r) <= limit && Math.abs(B[j + 1] - g) <= limit &&
              Math.abs(B[j + 2] - bl) <= limit) {
            found = true;
            break;
          }
        }
      }
      if (!found) out[y * width + x] = 1;
    }
  }
  return out;
}

// The picture slightly out of focus: each pixel the mean of the
// (2 * blur + 1)^2 pixels around it.
function blurred(img, blur) {
  if (!blur) return img;
  const { width, height } = img;
  const tmp = new Float32Array(width * height * 3), out = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let r = 0, g = 0, b = 0, n = 0;
      for (let xx = Math.max(0, x - blur); xx <= Math.min(width - 1, x + blur); xx++) {
        const i = (y * width + xx) * 4;
        r += img.data[i]; g += img.data[i + 1]; b += img.data[i + 2]; n++;
      }
      const k = (y * width + x) * 3;
      tmp[k] = r / n; tmp[k + 1] = g / n; tmp[k + 2] = b / n;
    }
  }
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let r = 0, g = 0, b = 0, n = 0;
      for (let yy = Math.max(0, y - blur); yy <= Math.min(height - 1, y + blur); yy++) {
        const k = (yy * width + x) * 3;
        r += tmp[k]; g += tmp[k + 1]; b += tmp[k + 2]; n++;
      }
      const i = (y * width + x) * 4;
      out[i] = Math.round(r / n); out[i + 1] = Math.round(g / n); out[i + 2] = Math.round(b / n);
      out[i + 3] = 255;
    }
  }
  return { width, height, data: out };
}

// Which pixels differ, for two pictures of one size.
function pixelDifferences(a, b, { radius = RADIUS, colourLimit = COLOUR_LIMIT, blur = BLUR } = {}) {
  a = blurred(a, blur);
  b = blurred(b, blur);
  const ab = unmatched(a, b, radius, colourLimit), ba = unmatched(b, a, radius, colourLimit);
  for (let i = 0; i < ab.length; i++) ab[i] |= ba[i];
  return { width: a.width, height: a.height, differs: ab };
}

// 1 on the pixels left out: the band of FRAME pixels either side of the
// edges of every region that the toolkit draws a frame around (a button, a
// panel, a gauge, an edit; not a label or a picture, nor the window's own
// client area).
function frameBands(width, height, regions, FRAME) {
  const out = new Uint8Array(width * height);
  for (const r of regions) {
    if (!r.framed) continue;
    // a small control's frame is thinner: at most a fifth of its size
    const frame = Math.min(FRAME, Math.floor(Math.min(r.width, r.height) / 5));
    const x0 = Math.max(0, r.x - frame), y0 = Math.max(0, r.y - frame);
    const x1 = Math.min(width, r.x + r.width + frame), y1 = Math.min(height, r.y + r.height + frame);
    for (let y = y0; y < y1; y++) {
      const edgeRow = y < r.y + frame || y >= r.y + r.height - frame;
      for (let x = x0; x < x1; x++)
        if (edgeRow || x < r.x + frame || x >= r.x + r.width - frame) out[y * width + x] = 1;
    }
  }
  return out;
}

function regionShare(diff, skip, region) {
  let bad = 0, total = 0;
  const x1 = Math.min(diff.width, region.x + region.width);
  const y1 = Math.min(diff.height, region.y + region.height);
  for (let y = Math.max(0, region.y); y < y1; y++) {
    for (let x = Math.max(0, region.x); x < x1; x++) {
      const i = y * diff.width + x;
      if (skip[i]) continue;
      total++;
      bad += diff.differs[i];
    }
  }
  return { bad, total, share: total ? bad / total : 0 };
}

// Every region with its count of differing pixels, and those that fail:
// more than MIN_PIXELS and SHARE_LIMIT of those compared differ.
function compareRegions(a, b, regions, { radius = RADIUS, colourLimit = COLOUR_LIMIT, blur = BLUR,
                                         frame = FRAME, minPixels = MIN_PIXELS,
                                         shareLimit = SHARE_LIMIT } = {}) {
  const diff = pixelDifferences(a, b, { radius, colourLimit, blur });
  diff.skip = frameBands(a.width, a.height, regions, frame);
  const results = regions.map((region) => ({ region, ...regionShare(diff, diff.skip, region) }));
  const over = (r) => r.bad > minPixels + shareLimit * r.total;
  const failing = results.filter(over);
  // A region that fails only for the controls inside it that fail is not
  // named again: what is left of it once they are left out must fail too.
  const failed = failing.filter((r) => {
    const inner = failing.filter((o) => o !== r && inside(o.region, r.region)).map((o) => o.region);
    if (!inner.length) return true;
    const skip = Uint8Array.from(diff.skip);
    for (const q of inner)
      for (let y = Math.max(0, q.y); y < Math.min(diff.height, q.y + q.height); y++)
        skip.fill(1, y * diff.width + Math.max(0, q.x), y * diff.width + Math.min(diff.width, q.x + q.width));
    return over(regionShare(diff, skip, r.region));
  });
  return { diff, results, failed };
}

function inside(a, b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

// The web picture, the desktop's, and the differing pixels in red over a
// pale copy of the desktop's, side by side, with the failed regions framed
// in magenta.
function sideBySide(a, b, diff, failed) {
  const gap = 8;
  const width = a.width * 3 + 2 * gap, height = a.height;
  const data = new Uint8Array(width * height * 4).fill(255);
  const put = (img, ox) => {
    for (let y = 0; y < img.height; y++)
      data.set(img.data.subarray(y * img.width * 4, (y + 1) * img.width * 4), (y * width + ox) * 4);
  };
  put(a, 0);
  put(b, a.width + gap);
  const ox = 2 * (a.width + gap);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < a.width; x++) {
      const i = (y * width + ox + x) * 4, s = (y * b.width + x) * 4;
      const pale = 160 + ((b.data[s] + b.data[s + 1] + b.data[s + 2]) / 3) * 0.37;
      const k = y * diff.width + x;
      const bad = diff.differs[k] && !diff.skip[k];
      const left = diff.differs[k] && diff.skip[k];  // in a frame band: shown, not counted
      data[i] = bad ? 255 : left ? 255 : pale;
      data[i + 1] = bad ? 30 : left ? 190 : pale;
      data[i + 2] = bad ? 30 : left ? 120 : pale;
      data[i + 3] = 255;
    }
  }
  const mark = (x, y) => {
    if (x < 0 || y < 0 || x >= a.width || y >= height) return;
    for (const o of [0, a.width + gap, ox]) {
      const i = (y * width + o + x) * 4;
      data[i] = 255; data[i + 1] = 0; data[i + 2] = 255; data[i + 3] = 255;
    }
  };
  for (const { region: r } of failed) {
    for (let x = r.x; x < r.x + r.width; x++) { mark(x, r.y); mark(x, r.y + r.height - 1); }
    for (let y = r.y; y < r.y + r.height; y++) { mark(r.x, y); mark(r.x + r.width - 1, y); }
  }
  return { width, height, data };
}

module.exports = { RADIUS, COLOUR_LIMIT, FRAME, MIN_PIXELS, SHARE_LIMIT, compareRegions, sideBySide };
