# The game for a browser, built by emscripten: the engine, the game and the
# runner as on the desktop, with the browser's own services (backends/web) in place of SDL,
# and header-only libraries from Debian's packages (stb, rapidxml) in place of the desktop's
# binary ones. `make web` configures it with the `web` preset and copies the page beside it.
set(FROSTWICK_WEB_THREADS OFF CACHE BOOL "Drawing pool threads (the page needs cross-origin isolation)")
set(STB_INCLUDE /usr/include/stb CACHE PATH "stb's headers (Debian: libstb-dev)")
set(RAPIDXML_INCLUDE /usr/include/rapidxml CACHE PATH "rapidxml's header (Debian: librapidxml-dev)")
foreach(header ${STB_INCLUDE}/stb_image.h ${STB_INCLUDE}/stb_truetype.h ${RAPIDXML_INCLUDE}/rapidxml.hpp)
  if(NOT EXISTS ${header})
    message(FATAL_ERROR "${header} is missing: tools/install-deps web")
  endif()
endforeach()

# SSE2 intrinsics map onto WebAssembly's 128-bit SIMD, which every current browser has.
add_compile_options(-msimd128 -msse2)
if(FROSTWICK_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread)
endif()

frostwick_sources(ENGINE_SOURCES engine)
add_library(frostwick_engine STATIC ${ENGINE_SOURCES})
frostwick_include_root(frostwick_engine PUBLIC engine)
# The property-list reader is written against pugixml's interface; here a few lines over
# rapidxml give it that interface.
target_include_directories(frostwick_engine PRIVATE ${CMAKE_SOURCE_DIR}/backends/web/xml)
target_include_directories(frostwick_engine SYSTEM PRIVATE ${RAPIDXML_INCLUDE})

add_library(frostwick_host_recording STATIC hosts/recording/RecordingHost.cpp)
frostwick_include_root(frostwick_host_recording PUBLIC hosts/recording)
target_link_libraries(frostwick_host_recording PUBLIC frostwick_engine)

# The break cards of the desktop stand-in; its browser link and photo copy are the page's here.
add_library(frostwick_host_desktop STATIC hosts/desktop/DesktopHost.cpp hosts/desktop/GrownUpGate.cpp)
frostwick_include_root(frostwick_host_desktop PUBLIC hosts/desktop)
target_link_libraries(frostwick_host_desktop PUBLIC frostwick_engine)

frostwick_sources(RUNNER_SOURCES app/run)
add_library(frostwick_runner STATIC ${RUNNER_SOURCES})
frostwick_include_root(frostwick_runner PUBLIC app/run)
target_link_libraries(frostwick_runner PUBLIC frostwick_engine frostwick_host_recording)
target_compile_definitions(frostwick_runner PRIVATE FROSTWICK_ASSET_DIR="/assets")

frostwick_sources(WEB_BACKEND_SOURCES backends/web)
add_library(frostwick_web STATIC ${WEB_BACKEND_SOURCES})
frostwick_include_root(frostwick_web PUBLIC backends/web)
target_include_directories(frostwick_web SYSTEM PRIVATE ${STB_INCLUDE})
target_link_libraries(frostwick_web PUBLIC frostwick_engine)

frostwick_sources(WEB_HOST_SOURCES hosts/web)
add_library(frostwick_host_web STATIC ${WEB_HOST_SOURCES})
frostwick_include_root(frostwick_host_web PUBLIC hosts/web)
target_link_libraries(frostwick_host_web PUBLIC frostwick_host_desktop)

frostwick_sources(GAME_SOURCES game)
add_library(frostwick_game STATIC ${GAME_SOURCES})
frostwick_include_root(frostwick_game PUBLIC game)
target_link_libraries(frostwick_game PUBLIC frostwick_engine)

frostwick_sources(WEB_APP_SOURCES app/web)
add_executable(frostwick ${WEB_APP_SOURCES} app/GameFactory.cpp)
frostwick_include_root(frostwick PRIVATE app)
target_link_libraries(frostwick PRIVATE frostwick_game frostwick_runner frostwick_web frostwick_host_web)
target_compile_definitions(frostwick PRIVATE FROSTWICK_VERSION="${PROJECT_VERSION}")
# A module the page starts itself (createFrostwick), its memory growing with the pictures
# decoded; the files live in the module's memory, filled by the page.
target_link_options(frostwick PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createFrostwick -sENVIRONMENT=web,worker,node
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']")
if(FROSTWICK_WEB_THREADS)
  target_link_options(frostwick PRIVATE -sPTHREAD_POOL_SIZE=navigator.hardwareConcurrency)
  set_target_properties(frostwick PROPERTIES OUTPUT_NAME frostwick-threads)
endif()
