# Turns the sources in assets/ into enums and tables (`asset_tables`) and into what the game loads (`assets`).

add_subdirectory(tools/baker)
add_subdirectory(tools/rigger)
add_subdirectory(tools/studio)
add_subdirectory(tools/manifest)

set(HOOPLANE_ART_CACHE $ENV{HOME}/.cache/hooplane/art CACHE PATH "Baked sheets, shared between builds")
set(HOOPLANE_SOUND_CACHE $ENV{HOME}/.cache/hooplane/sound CACHE PATH "Rendered sounds, shared between builds")

set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(baked_assets ${PROJECT_BINARY_DIR}/assets)
set(baked_files)

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS ${asset_sources}/art/*.svg)
file(GLOB sound_sources CONFIGURE_DEPENDS ${asset_sources}/music/*.abc ${asset_sources}/sounds/*.sfx)

set(generated ${PROJECT_BINARY_DIR}/include/generated)
set(index_files ${generated}/sprites.h ${generated}/sounds.h ${generated}/tables.cpp)
add_custom_command(
  OUTPUT ${index_files}
  COMMAND baker index ${asset_sources} ${generated} ${sheets} ${sound_sources}
  DEPENDS baker ${sheets} ${sound_sources}
  COMMENT "Indexing the assets"
  VERBATIM)

file(GLOB rigs CONFIGURE_DEPENDS ${asset_sources}/rigs/*.rig)
file(GLOB rig_includes CONFIGURE_DEPENDS ${asset_sources}/rigs/*.inc)
set(rig_files ${generated}/rigs.h ${generated}/rig_tables.cpp)
add_custom_command(
  OUTPUT ${rig_files}
  COMMAND rigger ${generated} ${rigs}
  DEPENDS rigger ${rigs} ${rig_includes} ${generated}/sprites.h
  COMMENT "Solving the rigs"
  VERBATIM)

add_library(asset_tables STATIC ${index_files} ${rig_files})
target_include_directories(asset_tables PUBLIC ${PROJECT_BINARY_DIR}/include)
target_link_libraries(asset_tables PUBLIC game_options)

foreach(sheet IN LISTS sheets)
  file(RELATIVE_PATH name ${asset_sources} ${sheet})
  cmake_path(REMOVE_EXTENSION name)
  set(depfile ${PROJECT_BINARY_DIR}/depfiles/${name}.d)
  add_custom_command(
    OUTPUT ${baked_assets}/${name}/atlas.json
    COMMAND baker sheet ${sheet} ${baked_assets}/${name} ${depfile} ${HOOPLANE_ART_CACHE}
    DEPENDS baker ${sheet}
    DEPFILE ${depfile}
    COMMENT "Baking ${name}"
    VERBATIM)
  list(APPEND baked_files ${baked_assets}/${name}/atlas.json)
endforeach()

# Scores and recipes render to Ogg, each on its own, so that they render side by side.
foreach(source IN LISTS sound_sources)
  cmake_path(GET source STEM name)
  cmake_path(GET source EXTENSION kind)
  cmake_path(GET source PARENT_PATH folder)
  cmake_path(GET folder FILENAME folder)
  set(rendered ${baked_assets}/${folder}/${name}.ogg)
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND studio $<IF:$<STREQUAL:${kind},.abc>,score,recipe> ${source} ${rendered} ${HOOPLANE_SOUND_CACHE}
    DEPENDS studio ${source}
    COMMENT "Rendering ${folder}/${name}"
    VERBATIM)
  list(APPEND baked_files ${rendered})
endforeach()

# Fonts ship with the game, each beside the licence from its Debian package.
function(ship_font package file)
  cmake_path(GET file STEM name)
  cmake_path(GET file FILENAME copy)
  configure_file(/usr/share/fonts/${file} ${baked_assets}/fonts/ COPYONLY)
  configure_file(/usr/share/doc/${package}/copyright ${baked_assets}/fonts/${name}.licence.txt COPYONLY)
  set(baked_files ${baked_files} ${baked_assets}/fonts/${copy} ${baked_assets}/fonts/${name}.licence.txt PARENT_SCOPE)
endfunction()
file(MAKE_DIRECTORY ${baked_assets}/fonts)
ship_font(fonts-mplus opentype/mplus/Mplus2-Bold.otf)
ship_font(fonts-nanum truetype/nanum/NanumSquareRoundB.ttf)
ship_font(fonts-dosis opentype/dosis/Dosis-ExtraBold.otf)

# The list of every shipped file with its size and digest, which the game checks at launch.
set(manifest ${baked_assets}/manifest)
add_custom_command(
  OUTPUT ${manifest}
  COMMAND manifest ${baked_assets}
  DEPENDS manifest ${baked_files}
  COMMENT "Listing the shipped files"
  VERBATIM)

add_custom_target(assets ALL DEPENDS ${baked_files} ${manifest})
