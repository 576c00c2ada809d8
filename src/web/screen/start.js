// The page's start: its input wired, the splash drawn from the page itself,
// then the program loaded. Last of the screen's parts: everything it starts
// is defined above.
'use strict';

function wire() {
  const desk = document.getElementById('kv-desktop');
  desk.addEventListener('mousedown', onMouseDown);
  desk.addEventListener('click', onClick);
  desk.addEventListener('mousemove', onMouseMove);
  desk.addEventListener('contextmenu', (e) => e.preventDefault());
  desk.addEventListener('keydown', onKey);
  desk.addEventListener('keyup', onKey);
  desk.addEventListener('focusin', onFocusIn);
  desk.addEventListener('change', onChange);
  document.addEventListener('keydown', onTab, true);
  document.addEventListener('keydown', figuresKey);
  document.addEventListener('keyup', figuresKey);
  // A touch lets the page play sound only once the finger is up.
  for (const type of ['mousedown', 'keydown', 'touchend', 'click'])
    document.addEventListener(type, firstGesture, { once: true, capture: true });
  document.getElementById('kv-task').addEventListener('click', unfold);
  document.getElementById('kv-again').addEventListener('click', () => location.reload());
  document.getElementById('kv-save-download').addEventListener('click', downloadSave);
  const picker = document.getElementById('kv-save-file');
  document.getElementById('kv-save-upload').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => { uploadSave(picker.files[0]); picker.value = ''; });
}

var Module = {
  onRuntimeInitialized: restoreSave,
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
};

// The splash as the site was built with it, drawn while the program loads;
// the program builds it anew from the same table when it starts. The desktop
// is as large as the largest window from the start, so the splash is drawn
// at the scale the game keeps, its pictures fetched once.
function drawSplashEarly() {
  const table = document.getElementById('kv-splash-table');
  if (!table) return;
  try {
    fit.held = true;
    for (const size of JSON.parse(document.getElementById('kv-window-sizes').textContent))
      growStage(size);
    fit.held = false;
    refit();  // the scale known before the pictures are chosen
    kvScreen.build(JSON.parse(table.textContent));
  } catch (e) { console.warn(e); }
  fit.held = false;
}

// The pictures' list and the splash come with the page (scripts/web.sh
// writes them into it): the splash is drawn at once, then the game loads.
try {
  kvScreen.pictures = JSON.parse(document.getElementById('kv-pictures').textContent);
} catch (e) { console.warn(e); }
wireFit();
drawSplashEarly();
wireDownload();
document.body.appendChild(Object.assign(document.createElement('script'), { src: 'kvarnus.js' }));

wire();
wireTouch();
prepareMusic();
wireInstall();
