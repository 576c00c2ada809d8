// The desktop game on a virtual X server, as the project's other tests run it
// (scripts/xvfb.sh, tests/ui/end_to_end.sh): Xvfb on a display it picks
// itself, the game started in an empty folder of its own, its windows found
// by their titles with xdotool, pictures of them taken with ImageMagick's
// import.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function onPath(name) {
  return (process.env.PATH || '').split(path.delimiter)
    .some((dir) => dir && fs.existsSync(path.join(dir, name)));
}

// Xvfb with -displayfd: the server writes the display it took once it is up.
// -noreset: it would reset when its last client leaves.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp',
                              '-noreset'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let log = '';
  xvfb.stderr.on('data', (d) => { log += d; });
  const display = await new Promise((resolve) => {
    let text = '';
    const timer = setTimeout(() => resolve(null), 10000);
    xvfb.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) {
        clearTimeout(timer);
        resolve(':' + text.trim());
      }
    });
    xvfb.on('exit', () => { clearTimeout(timer); resolve(null); });
  });
  if (!display) {
    xvfb.kill();
    throw new Error('Xvfb did not start: ' + log.trim());
  }
  return { display, stop: () => { xvfb.kill(); } };
}

class DesktopGame {
  // game: the kvarnus binary; sound: the project's Sound folder.
  constructor(game, sound, display) {
    this.game = game;
    this.display = display;
    this.work = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnus-shots-'));
    fs.symlinkSync(sound, path.join(this.work, 'Sound'));
    this.env = { ...process.env, DISPLAY: display };
  }

  xdotool(...args) {
    try {
      return execFileSync('xdotool', args, { env: this.env, encoding: 'utf8', timeout: 10000,
                                             stdio: ['ignore', 'pipe', 'ignore'] }).trim();
    } catch (e) {
      return e.stdout ? String(e.stdout).trim() : '';
    }
  }

  // The shown windows whose title is exactly this.
  windows(title) {
    const ids = this.xdotool('search', '--onlyvisible', '--name',
                             '^' + title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$');
    return ids ? ids.split('\n').filter(Boolean) : [];
  }

  async waitWindow(title, want = true, ms = 10000) {
    for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) {
      const found = this.windows(title);
      if (want && found.length) return found[found.length - 1];
      if (!want && !found.length) return true;
    }
    return null;
  }

  geometry(id) {
    const out = this.xdotool('getwindowgeometry', '--shell', id);
    const g = {};
    for (const line of out.split('\n')) {
      const [k, v] = line.split('=');
      if (k) g[k] = Number(v);
    }
    return { x: g.X, y: g.Y, width: g.WIDTH, height: g.HEIGHT };
  }

  // Starts the game with the pointer out of its way, and closes the boxes of
  // its start-up (no sound device here: the music's error box).
  async start(mainTitle, boxTitle) {
    this.xdotool('mousemove', '0', '0');
    this.proc = spawn(this.game, [], { cwd: this.work, env: this.env, stdio: 'ignore' });
    this.exited = false;
    this.proc.on('exit', () => { this.exited = true; });
    for (const end = Date.now() + 30000; Date.now() < end; await sleep(100)) {
      if (this.exited) throw new Error('the desktop game ended during its start-up');
      for (const box of this.windows(boxTitle)) this.pressReturn(box);
      if (this.windows(mainTitle).length) break;
    }
    const main = this.windows(mainTitle)[0];
    if (!main) throw new Error(`the desktop game's window "${mainTitle}" did not appear`);
    // the start-up's box may come a little after the window
    await sleep(1500);
    for (const box of this.windows(boxTitle)) this.pressReturn(box);
    await sleep(300);
    return main;
  }

  // The release goes on its own: the box closes on the press.
  pressReturn(id) {
    this.xdotool('keydown', '--window', id, 'Return');
    this.xdotool('keyup', 'Return');
  }

  // A left click at a point of the screen, and the pointer out of the way
  // at once, before a window that the click opens is there to feel it.
  click(x, y) {
    this.xdotool('mousemove', '--sync', String(x), String(y), 'click', '1', 'mousemove', '0', '0');
  }

  picture(id) {
    return execFileSync('import', ['-window', id, '-depth', '8', 'png24:-'],
                        { env: this.env, maxBuffer: 64 << 20, timeout: 20000 });
  }

  writeFile(name, bytes) {
    fs.writeFileSync(path.join(this.work, name), bytes);
  }

  async stop() {
    if (this.proc && !this.exited) {
      this.proc.kill();
      await Promise.race([new Promise((r) => this.proc.once('exit', r)), sleep(5000)]);
      if (!this.exited) this.proc.kill('SIGKILL');
    }
    fs.rmSync(this.work, { recursive: true, force: true });
  }
}

module.exports = { startXvfb, DesktopGame, onPath, sleep };
