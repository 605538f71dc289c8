# Lays a step's files out in the game folder and removes the files that an
# earlier run of the step laid out there and this one no longer makes, so
# that a game folder reused across changes of the data (another branch, a
# renamed table) holds no stale scene or material beside the new ones.
#
#   cmake -DSTAGE=<dir> -DDEST=<dir> -DMANIFEST=<file> -P LayOut.cmake [-- <command> <args>...]
#
# With a command, STAGE is emptied and the command writes its files there
# (its arguments name STAGE as its output folder); without one, STAGE is a
# source folder laid out as it is.  Each file of STAGE is moved (copied from
# a source folder) to the same place under DEST.  MANIFEST lists the files laid out; the files of its
# previous list that this run did not make are removed from DEST, unless
# another step's list (the other *.manifest files beside MANIFEST) has them
# now.  Nothing else is ever removed: what else lies in DEST (the run's logs,
# the files the game writes, the files of the steps that keep no list) stays.
set(command "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    # A semicolon inside an argument stays in it.
    string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
    list(APPEND command "${argument}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()

if(command)
  file(REMOVE_RECURSE "${STAGE}")
  file(MAKE_DIRECTORY "${STAGE}")
  execute_process(COMMAND ${command} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${command}: ${result}")
  endif()
endif()

file(GLOB_RECURSE made LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT made)
set(laid_out "")
foreach(name IN LISTS made)
  get_filename_component(folder "${DEST}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  if(command)
    file(RENAME "${STAGE}/${name}" "${DEST}/${name}")
  else()
    file(COPY_FILE "${STAGE}/${name}" "${DEST}/${name}")
  endif()
  list(APPEND laid_out "${DEST}/${name}")
endforeach()

if(EXISTS "${MANIFEST}")
  file(STRINGS "${MANIFEST}" stale)
  get_filename_component(manifests "${MANIFEST}" DIRECTORY)
  file(GLOB others "${manifests}/*.manifest")
  list(REMOVE_ITEM others "${MANIFEST}")
  set(kept ${laid_out})
  foreach(other IN LISTS others)
    file(STRINGS "${other}" theirs)
    list(APPEND kept ${theirs})
  endforeach()
  if(kept)
    list(REMOVE_ITEM stale ${kept})
  endif()
  foreach(path IN LISTS stale)
    if(EXISTS "${path}")
      message(STATUS "Removing ${path}: no longer made")
      file(REMOVE "${path}")
    endif()
  endforeach()
endif()
string(REPLACE ";" "\n" lines "${laid_out}")
file(WRITE "${MANIFEST}" "${lines}\n")
