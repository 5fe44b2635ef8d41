// Makes the game's sounds from their recipes with the game's own synthesiser, beside the page's
// download, and keeps them in the browser for the next visit (by the recipes' version).
'use strict';
importScripts('sound_synth.js');

async function openCache(name) {
  try {
    return self.caches ? await caches.open(name) : null;
  } catch (e) {
    return null;
  }
}

async function run() {
  const recipes = await (await fetch('sound_recipes.json')).json();
  const cache = await openCache('pellimor-sounds-' + recipes.version);
  const synth = await create_sound_synth();
  let count = 0;
  for (const [file, text] of Object.entries(recipes.files)) {
    count = synth.ccall('synth_add_recipes', 'number', ['string', 'string'], [text, 'sound_recipes/' + file]);
    if (count < 0) throw new Error(synth.UTF8ToString(synth._synth_error()));
  }
  postMessage({ type: 'count', count });
  for (let i = 0; i < count; ++i) {
    const name = synth.UTF8ToString(synth._synth_clip_name(i));
    const key = 'sounds/' + name + '.wav';
    let wav = null;
    const kept = cache && (await cache.match(key));
    if (kept) {
      wav = await kept.arrayBuffer();
    } else {
      const size = synth._synth_render(i);
      if (size < 0) throw new Error(name + ': ' + synth.UTF8ToString(synth._synth_error()));
      wav = synth.HEAPU8.slice(synth._synth_wav_data(), synth._synth_wav_data() + size).buffer;
      if (cache) await cache.put(key, new Response(wav.slice(0), { headers: { 'Content-Type': 'audio/wav' } })).catch(() => {});
    }
    postMessage({ type: 'clip', name, wav }, [wav]);
  }
  postMessage({ type: 'done' });
}

onmessage = () => {
  run().catch((e) => postMessage({ type: 'error', text: String(e && e.message ? e.message : e) }));
};
