# The browser edition: WebAssembly and WebGL 2 through emscripten. SDL2, Bullet, FreeType and
# libunibreak come compiled for the browser from PELLIMOR_WEB_DEPS (scripts/web builds them there
# from Debian's source packages); the header-only libraries are the machine's own.
set(PELLIMOR_WEB_DEPS "" CACHE PATH "Prefix holding SDL2, Bullet, FreeType and libunibreak built for the browser")
if(NOT PELLIMOR_WEB_DEPS OR NOT EXISTS "${PELLIMOR_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "PELLIMOR_WEB_DEPS must name the prefix scripts/web builds the browser's libraries into")
endif()
set(web_deps "${PELLIMOR_WEB_DEPS}")

# The host's header-only libraries, each through a folder of its own: putting /usr/include on the
# path would let the host's C library and SDL headers shadow the browser's.
set(host_headers ${CMAKE_BINARY_DIR}/host_headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann glm)
  if(NOT EXISTS ${host_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${host_headers})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${host_headers})
set(nlohmann_json_FOUND TRUE)
set(glm_FOUND TRUE)

function(pellimor_web_library name)
  add_library(web::${name} STATIC IMPORTED)
  set_target_properties(web::${name} PROPERTIES IMPORTED_LOCATION ${web_deps}/lib/lib${name}.a)
endfunction()
foreach(lib SDL2 BulletDynamics BulletCollision LinearMath freetype unibreak)
  pellimor_web_library(${lib})
endforeach()
target_include_directories(web::SDL2 INTERFACE ${web_deps}/include/SDL2)
target_include_directories(web::LinearMath INTERFACE ${web_deps}/include/bullet)
target_include_directories(web::freetype INTERFACE ${web_deps}/include/freetype2)
target_include_directories(web::unibreak INTERFACE ${web_deps}/include)
set(PELLIMOR_SYSTEM_LIBRARIES web::SDL2 web::BulletDynamics web::BulletCollision web::LinearMath web::freetype
  web::unibreak)

# The loaders report bad data by exception; the browser's C++ runtime leaves them off by default.
# Routines resume one another by plain calls, so no tail-call support is asked of the browser.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

if(NOT DEFINED CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE)
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()

# The page: the game's .js and .wasm, the data package (assets, the cut-down font), the shell,
# the manifest, the icons and the service worker that keeps it all for offline play.
function(pellimor_browser_page target)
  set(page ${CMAKE_BINARY_DIR}/page)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${page})
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1 -lidbfs.js -lopenal
    -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/app/browser_library.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/app/browser_library.js)

  # The font, cut down to every character a text of the game can show.
  find_program(PYFTSUBSET pyftsubset REQUIRED)
  set(font_source /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${PELLIMOR_ASSET_FOLDER}/*.json ${CMAKE_SOURCE_DIR}/src/*.cpp
    ${CMAKE_SOURCE_DIR}/src/*.hpp)
  set(font ${CMAKE_BINARY_DIR}/fonts/pellimor.ttf)
  add_custom_command(OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND python3 ${web}/tools/font_characters.py ${PELLIMOR_ASSET_FOLDER} ${CMAKE_SOURCE_DIR}/src
            ${CMAKE_BINARY_DIR}/fonts/characters.txt
    COMMAND ${PYFTSUBSET} ${font_source} --font-number=0 --text-file=${CMAKE_BINARY_DIR}/fonts/characters.txt
            --output-file=${font} --no-hinting --desubroutinize --layout-features=* --name-IDs=*
    DEPENDS ${text_sources} ${web}/tools/font_characters.py
    COMMENT "Cutting the font down to the game's characters"
    VERBATIM)

  # Everything the game reads: the assets (the sounds are made from their recipes in the page)
  # and the font.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PELLIMOR_ASSET_FOLDER}/*)
  add_custom_command(OUTPUT ${page}/pellimor.data ${page}/pellimor.data.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page}
    COMMAND python3 /usr/share/emscripten/tools/file_packager.py ${page}/pellimor.data
            --preload ${PELLIMOR_ASSET_FOLDER}@/assets ${font}@/fonts/pellimor.ttf
            --exclude *.md --js-output=${page}/pellimor.data.js --no-node
    DEPENDS ${asset_files} ${font}
    COMMENT "Packing the game's data for the page"
    VERBATIM)

  file(GLOB page_sources CONFIGURE_DEPENDS ${web}/page/* ${web}/icons/*.png)
  file(GLOB recipe_files CONFIGURE_DEPENDS ${PELLIMOR_ASSET_FOLDER}/sound_recipes/*.json)
  add_custom_command(OUTPUT ${page}/sw.js ${page}/index.html
    COMMAND node ${web}/tools/make_page.mjs ${web}/page ${web}/icons ${PELLIMOR_ASSET_FOLDER}/sound_recipes ${page}
    DEPENDS ${page_sources} ${recipe_files} ${web}/tools/make_page.mjs ${target} sound_synth_worker
            ${page}/pellimor.data ${page}/pellimor.data.js
    COMMENT "Writing the page, its manifest and its service worker"
    VERBATIM)
  add_custom_target(browser_page ALL DEPENDS ${page}/sw.js ${page}/index.html)
endfunction()
