// The pictures of the tables: each at the size it is shown, at 1x and 2x,
// from the list the site's build writes into the page; the animated ones
// step their frames while they are shown.
'use strict';

function pictureFile(name, width, height) {
  const stem = `${name}-${width}x${height}`;
  const entry = kvScreen.pictures[stem];
  if (entry) return { stem, entry };
  // Drawn at another size: the nearest one that exists, stretched.
  for (const key of Object.keys(kvScreen.pictures))
    if (key.startsWith(name + '-')) return { stem: key, entry: kvScreen.pictures[key] };
  return null;
}

function setPicture(img, name, width, height, frame) {
  const found = pictureFile(name, width, height);
  if (!found) return;
  const f = found.entry.frames > 1 ? `-f${frame % found.entry.frames}` : '';
  img.dataset.file = `pictures/${found.stem}${f}`;
  showPicture(img);
}

// The 2x copy wherever the desktop's scale and the screen's pixels together
// give a picture more pixels than its table's size, as the browser chooses
// it by the screen's pixels alone.
function showPicture(img) {
  const file = img.dataset.file;
  const sharp = (kvScreen.scale || 1) * devicePixelRatio > 1;
  img.src = `${file}.png`;
  img.srcset = sharp ? `${file}@2x.png 1x` : `${file}@2x.png 2x`;
}

function refreshPictures() {
  for (const img of document.querySelectorAll('img[data-file]')) showPicture(img);
}

// The animated pictures: each steps its frames on a timer of its own that
// runs only while the picture is shown, so a page at rest wakes for none.
const animations = [];

function animate(win, img, row, entry) {
  animations.push({ img, row, entry, frame: 0, timer: 0 });
}

function updateAnimations() {
  for (const a of animations) {
    const shown = a.img.isConnected && !a.img.closest('[hidden], .kv-folded');
    if (shown && !a.timer) {
      a.timer = setInterval(() => {
        a.frame = (a.frame + 1) % a.entry.frames;
        setPicture(a.img, a.row.picture, a.row.width, a.row.height, a.frame);
      }, a.entry.frameMs || 100);
    } else if (!shown && a.timer) {
      clearInterval(a.timer);
      a.timer = 0;
    }
  }
  for (let i = animations.length - 1; i >= 0; i--)
    if (!animations[i].img.isConnected && !animations[i].timer) animations.splice(i, 1);
}
