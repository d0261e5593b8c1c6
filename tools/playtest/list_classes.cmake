# cmake -DSOURCES=<files> -DOUTPUT=<file> -P list_classes.cmake
# Writes the names of the classes in the sources as string literals.
set(names)
foreach(source IN LISTS SOURCES)
  file(READ ${source} text)
  string(REGEX MATCHALL "\n(class|struct) [A-Za-z0-9_]+" found "${text}")
  list(APPEND names ${found})
endforeach()
list(TRANSFORM names REPLACE "\n(class|struct) (.+)" "\"\\2\",\n")
list(JOIN names "" literals)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${literals}")
