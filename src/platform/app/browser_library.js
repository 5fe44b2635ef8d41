// The browser edition's additions to emscripten's library (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas by the device pixel ratio; the page caps it so that a dense phone
  // screen does not make a picture far larger than the interface needs (Module.pixelRatio).
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    return Module['pixelRatio'] ? Module['pixelRatio']() : (window.devicePixelRatio || 1.0);
  },
});
