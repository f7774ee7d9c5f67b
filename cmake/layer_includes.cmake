# The include check of the layers, run by the build before anything is
# compiled:
#   cmake -DSOURCE_DIR=<repository> [-DSTAMP=<file>] -P layer_includes.cmake
# Each folder below is a layer, lowest first. A source may include headers of
# its own layer and of the layers under it, never of one above; and only
# platform/ includes the headers of SDL, OpenGL, libxmp, libsndfile,
# TurboJPEG and the operating system. Everything is included from the
# repository root, so the compiler alone would not notice either fault.
# Writes STAMP when the tree keeps the rules, else fails naming each include.

set(layers platform engine/core engine/media engine/input engine/gui engine/run game)
set(platform_headers "^(SDL|SDL2/|epoxy/|GL/|xmp\\.h|sndfile|turbojpeg\\.h|jpeglib\\.h|unistd\\.h|sys/|fcntl\\.h|dirent\\.h|pthread\\.h|dlfcn\\.h|pwd\\.h|spawn\\.h)")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "layer_includes.cmake needs -DSOURCE_DIR=<repository>")
endif()

# The layer index of a repository path, or -1 outside every layer.
function(layer_of path var)
  set(found -1)
  set(i 0)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${layer}/")
      set(found ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# "path:line" of the first line of a source that holds text.
function(place_of source text var)
  file(READ ${SOURCE_DIR}/${source} content)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks n)
  math(EXPR n "${n} + 1")
  set(${var} "${source}:${n}" PARENT_SCOPE)
endfunction()

set(faults)
foreach(top platform engine game)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
  list(SORT sources)
  foreach(source IN LISTS sources)
    layer_of(${source} own)
    if(own LESS 0)
      list(APPEND faults "${source}: lies in no layer folder")
      continue()
    endif()
    list(GET layers ${own} own_name)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        layer_of(${header} theirs)
        if(theirs GREATER own)
          list(GET layers ${theirs} their_name)
          place_of(${source} "\"${header}\"" where)
          list(APPEND faults "${where}: includes \"${header}\" of ${their_name}, a layer above ${own_name}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        set(header ${CMAKE_MATCH_1})
        if(NOT own_name STREQUAL "platform" AND header MATCHES "${platform_headers}")
          place_of(${source} "<${header}>" where)
          list(APPEND faults "${where}: includes <${header}>, which only platform/ may include")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  string(REPLACE ";" " < " order "${layers}")
  message(FATAL_ERROR "${count} include(s) break the layers (${order}):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
