// The bare page's one timer: every 100 ms it writes the first label's text
// again, which, as the toolkit does on the desktop, costs nothing when the
// text is the same; every tenth tick the gauge falls a point, from 100 back
// to 100 after 0, as the mood does. Opened as bare.html?sw (the phone
// profile), it registers its service worker once loaded, as the game's page
// registers its own.
'use strict';

const first = document.querySelector('.label');
const gauge = document.getElementById('gauge');
const bar = gauge.querySelector('.bar');
const texts = gauge.querySelectorAll('.text');
let ticks = 0;

function setText(el, text) {
  if (el.textContent !== text) el.textContent = text;
}

setInterval(() => {
  setText(first, 'Label 1');
  if (++ticks % 10 !== 0) return;
  const value = 100 - (ticks / 10) % 101;
  bar.style.width = value + '%';
  for (const t of texts) t.textContent = value + '%';
  gauge.setAttribute('aria-valuenow', String(value));
}, 100);

if (location.search === '?sw' && 'serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register('bare_sw.js').catch((e) => console.warn(e));
  if (document.readyState === 'complete') setTimeout(register, 0);
  else window.addEventListener('load', register, { once: true });
}
