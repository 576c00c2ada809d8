// The program's download shown while it lasts: on a slow link the splash
// would otherwise stand still until the game starts. A line of the page's
// own under the splash says how much of kvarnus.wasm has come (the game's
// gauge on the splash is the game's, and keeps its rules). The page fetches
// the program itself (the loader's instantiateWasm), still compiling it as it
// comes; the size it counts against is the one the site was built with.
'use strict';

function downloadNote() {
  const note = document.createElement('div');
  note.id = 'kv-download';
  note.setAttribute('role', 'progressbar');
  note.setAttribute('aria-label', 'Загрузка игры');
  note.setAttribute('aria-valuemin', '0');
  note.setAttribute('aria-valuemax', '100');
  Object.assign(note.style, {
    position: 'fixed', left: '50%', bottom: '40px', transform: 'translateX(-50%)', zIndex: '10',
    padding: '2px 8px', color: '#fff', background: 'rgba(0, 0, 0, 0.45)', font: '12px sans-serif',
    pointerEvents: 'none',
  });
  note.textContent = 'Загрузка игры…';
  document.body.appendChild(note);
  return note;
}

function showDownload(note, got, total) {
  const percent = total > 0 ? Math.min(100, Math.floor((got * 100) / total)) : 0;
  if (note.getAttribute('aria-valuenow') === String(percent)) return;
  note.setAttribute('aria-valuenow', String(percent));
  note.textContent = `Загрузка игры: ${percent} %`;
}

async function fetchProgram(imports, note, total) {
  const response = await fetch('kvarnus.wasm', { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`kvarnus.wasm: ${response.status}`);
  if (response.body && typeof TransformStream === 'function' && WebAssembly.instantiateStreaming) {
    let got = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, out) {
        got += chunk.byteLength;
        showDownload(note, got, total);
        out.enqueue(chunk);
      },
    }));
    return WebAssembly.instantiateStreaming(
      new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }), imports);
  }
  const bytes = await response.arrayBuffer();
  showDownload(note, bytes.byteLength, total);
  return WebAssembly.instantiate(bytes, imports);
}

function wireDownload() {
  const size = document.getElementById('kv-program');
  if (!size) return;
  let total = 0;
  try { total = JSON.parse(size.textContent).bytes; } catch (e) { console.warn(e); }
  const note = downloadNote();
  Module.instantiateWasm = (imports, receive) => {
    fetchProgram(imports, note, total).then(({ instance, module }) => {
      note.remove();
      receive(instance, module);
    }, (e) => {
      note.textContent = 'Не удалось загрузить игру. Обновите страницу.';
      console.error(e);
    });
    return {};
  };
}
