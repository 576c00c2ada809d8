// The tune, as the game opens, plays and times it, from the site's Ogg file.
'use strict';

const music = { audio: null, failed: '', lengthMs: 0, wanted: false };

// The tune is fetched only once it is first played (after the player's first
// click or key), not with the page; its length comes with the site, and a
// site without it says so before the game opens the music.
function prepareMusic() {
  const audio = new Audio();
  audio.preload = 'none';
  audio.src = 'music/bumer_2.ogg';
  audio.addEventListener('error', () => { music.failed = 'файл не найден'; });
  audio.addEventListener('loadedmetadata', () => {
    if (!music.lengthMs) music.lengthMs = Math.round(audio.duration * 1000);
  });
  music.audio = audio;
  fetch('music/bumer_2.json').then((r) => r.ok ? r.json() : null).catch(() => null)
    .then((j) => {
      if (j && j.lengthMs) music.lengthMs = j.lengthMs;
      else music.failed = 'файл не найден';
    });
}

// Browsers let a page play sound only after a click or a key.
function firstGesture() {
  music.allowed = true;
  if (music.wanted && music.audio) music.audio.play().catch(() => {});
}

kvScreen.musicOpen = function () {
  if (!music.audio) return 'проигрыватель не создан';
  return music.failed;
};
kvScreen.musicPlay = function () {
  music.wanted = true;
  const a = music.audio;
  if (!a) return;
  if (a.ended || a.currentTime * 1000 >= music.lengthMs) a.currentTime = 0;
  if (music.allowed) a.play().catch(() => {});
};
kvScreen.musicLength = function () { return music.lengthMs || 0; };
kvScreen.musicPosition = function () {
  const a = music.audio;
  if (!a) return 0;
  return a.ended ? music.lengthMs : Math.min(Math.round(a.currentTime * 1000), music.lengthMs);
};
