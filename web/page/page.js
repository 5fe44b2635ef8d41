// The page around the game: the launch options from the address, the saves in the browser's own
// store, the sounds made beside the download, the first touch that unlocks sound and the full
// screen, the loading bar, and the service worker that keeps it all for offline play.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const fill = $('loading-fill');
  const loadingText = $('loading-text');

  // ?autoplay&no-ads&seed=7&scene=main_menu_scene is --autoplay --no-ads --seed 7 --scene
  // main_menu_scene: the same words as the command line. Each name and value is one argument.
  function launchArguments(search) {
    const args = [];
    for (const [name, value] of new URLSearchParams(search)) {
      if (!/^[a-z][a-z0-9-]*$/.test(name)) continue;
      args.push('--' + name);
      if (value !== '') args.push(value);
    }
    return args;
  }

  // Every audio context the game's sound opens, so that the first gesture can start them all
  // (browsers keep sound suspended until the player touches the page).
  const audioContexts = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Native = window[name];
    if (!Native) continue;
    window[name] = class extends Native {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
      }
    };
  }

  // The first touch, click or key: sound on, and on a phone the full screen turned sideways
  // where the browser allows it (iOS has no orientation lock: the page shows "turn your phone").
  let fullscreenAsked = false;
  function onGesture(event) {
    for (const ctx of audioContexts) if (ctx.state === 'suspended') ctx.resume().catch(() => {});
    const coarse = event.pointerType === 'touch' || event.type === 'touchend' || matchMedia('(pointer: coarse)').matches;
    if (coarse && !fullscreenAsked && document.documentElement.requestFullscreen) {
      fullscreenAsked = true;
      document.documentElement.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock('landscape') : null)
        .catch(() => {});
    }
  }
  for (const type of ['pointerup', 'touchend', 'keydown', 'mousedown'])
    document.addEventListener(type, onGesture, { capture: true, passive: true });

  // No browser gesture takes over play: a second finger pinching, a long press, a double tap.
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick'])
    document.addEventListener(type, (e) => { if (e.cancelable && e.target === Module.canvas) e.preventDefault(); },
      { passive: false });
  document.addEventListener('contextmenu', (e) => e.preventDefault());

  // Progress: the data package and the sounds come in side by side.
  const progress = { data: 0, sounds: 0, soundsTotal: 0, soundsDone: 0 };
  function showProgress(text) {
    const share = 0.5 * progress.data + 0.5 * (progress.soundsTotal ? progress.soundsDone / progress.soundsTotal : 0);
    fill.style.width = Math.round(100 * Math.min(1, share)) + '%';
    if (text) loadingText.textContent = text;
  }

  // The sounds: the game's own synthesiser renders them from their recipes in a worker, and the
  // browser keeps them for the next visit.
  const sounds = new Map();
  let soundsDone = false;
  let soundsFailed = null;
  let onSoundsDone = null;
  const worker = new Worker('sound_worker.js');
  worker.onmessage = ({ data }) => {
    if (data.type === 'count') {
      progress.soundsTotal = data.count;
    } else if (data.type === 'clip') {
      sounds.set(data.name, new Uint8Array(data.wav));
      progress.soundsDone = sounds.size;
      showProgress(progress.data < 1 ? null : '正在合成声音…');
    } else if (data.type === 'done' || data.type === 'error') {
      if (data.type === 'error') {
        soundsFailed = data.text;
        console.error('sounds: ' + data.text + '; the game plays without them');
      }
      soundsDone = true;
      worker.terminate();
      if (onSoundsDone) onSoundsDone();
    }
  };
  worker.onerror = (e) => {
    soundsFailed = e.message;
    console.error('sounds: the sound maker stopped: ' + e.message);
    soundsDone = true;
    if (onSoundsDone) onSoundsDone();
  };

  // The saves live in IndexedDB; the game writes them into /save and the page copies that into
  // the store after every save, one copy at a time, and once more when the page goes away.
  const saveStore = {
    busy: false,
    again: false,
    failed: false,
    flush() {
      if (!Module.FS) return;
      if (this.busy) {
        this.again = true;
        return;
      }
      this.busy = true;
      Module.FS.syncfs(false, (err) => {
        this.busy = false;
        if (err && !this.failed) {
          this.failed = true;
          console.warn('saves: the browser did not keep the saved files (' + err + '); they last until the page closes');
        }
        if (this.again) {
          this.again = false;
          this.flush();
        }
      });
    },
  };

  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir('/save');
    try {
      FS.mount(FS.filesystems.IDBFS, {}, '/save');
    } catch (e) {
      console.warn('saves: no browser store (' + e + '); playing without saved progress');
      return;
    }
    Module.addRunDependency('saves');
    FS.syncfs(true, (err) => {
      // A store that cannot be read starts from nothing, as a missing file does.
      if (err) console.warn('saves: the browser store could not be read (' + err + '); starting without saved progress');
      Module.removeRunDependency('saves');
    });
  }

  function installSounds() {
    Module.addRunDependency('sounds');
    const write = () => {
      const FS = Module.FS;
      FS.mkdirTree('/generated/sounds');
      for (const [name, wav] of sounds) FS.writeFile('/generated/sounds/' + name + '.wav', wav);
      sounds.clear();
      Module.removeRunDependency('sounds');
    };
    if (soundsDone) write();
    else onSoundsDone = write;
  }

  const Module = (window.Module = {
    arguments: launchArguments(location.search),
    canvas: $('canvas'),
    preRun: [mountSaves, installSounds],
    saveStore,
    print: (line) => console.log(line),
    // The game logs to stderr: errors stay errors, the rest is the game's ordinary log.
    printErr: (text) => {
      const line = text.replace(/\x1b\[[0-9;]*m/g, '');
      if (/^\[error\]|^pellimor: |^fatal/.test(line)) console.error(line);
      else if (/^\[warning\]/.test(line)) console.warn(line);
      else console.log(line);
    },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) {
        progress.data = Number(m[1]) / Math.max(1, Number(m[2]));
        showProgress('正在下载… ' + Math.round(100 * progress.data) + '%');
      }
    },
    monitorRunDependencies: (left) => {
      if (left > 0 && progress.data >= 1) showProgress(soundsDone ? '正在启动…' : '正在合成声音…');
    },
    onRuntimeInitialized: () => {
      progress.data = 1;
      showProgress('正在启动…');
      requestAnimationFrame(() => requestAnimationFrame(() => $('loading').classList.add('hidden')));
    },
    onGameExit: (code) => {
      $('stopped-text').textContent = code === 0 ? '游戏已结束' : '游戏出错了（' + code + '）';
      $('stopped').classList.remove('hidden');
    },
    onAbort: (what) => {
      $('stopped-text').textContent = '游戏出错了';
      $('stopped').classList.remove('hidden');
      console.error('the game stopped: ' + what);
    },
    // The game composes its 480-line view and 576-line interface at the interface's 576 lines
    // and the browser stretches that to the window as it shows the canvas anyway: a 3x phone would
    // otherwise compose a 2532x1170 picture every frame, for no more detail.
    pixelRatio: () => {
      const cssHeight = Math.max(1, Math.min(window.innerWidth, window.innerHeight));
      return Math.min(window.devicePixelRatio || 1, 576 / cssHeight);
    },
  });

  // A page that goes away (another app, a call, a closed tab) keeps what was saved.
  // A page in the background is silent, as a phone game is.
  const keep = () => saveStore.flush();
  window.addEventListener('pagehide', keep);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) keep();
    for (const ctx of audioContexts) {
      if (document.hidden && ctx.state === 'running') ctx.suspend().catch(() => {});
      else if (!document.hidden && ctx.state === 'suspended' && navigator.userActivation && navigator.userActivation.hasBeenActive)
        ctx.resume().catch(() => {});
    }
  });

  // Held upright on a phone, the page covers the game and the game pauses as when hidden.
  const portrait = matchMedia('(orientation: portrait) and (pointer: coarse)');
  const tellOrientation = () => {
    if (Module._pellimor_page_shown) Module._pellimor_page_shown(portrait.matches ? 0 : 1);
  };
  portrait.addEventListener('change', tellOrientation);
  Module.postRun = [tellOrientation];

  $('again').addEventListener('click', () => location.reload());

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline play unavailable: ' + e));

  // The data package first (it hooks into the game's start), then the game.
  function load(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }
  worker.postMessage({ start: true });
  load('pellimor.data.js').then(() => load('pellimor.js')).catch((e) => {
    loadingText.textContent = '无法载入游戏';
    console.error(e.message);
  });
})();
