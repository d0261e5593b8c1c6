# Run as `cmake -DFOLDER=... -P manifest.cmake`. Lists every file under FOLDER with its size in FOLDER/manifest,
# which the game checks at launch: a first line "files N", then one "SIZE PATH" a line, PATH relative to FOLDER.

set(manifest ${FOLDER}/manifest)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files manifest)
list(SORT files)
list(LENGTH files count)
set(text "files ${count}\n")
foreach(name IN LISTS files)
  file(SIZE ${FOLDER}/${name} size)
  string(APPEND text "${size} ${name}\n")
endforeach()
file(WRITE ${manifest} "${text}")
