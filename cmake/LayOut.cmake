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
#
# Ninja runs the steps side by side, and a file may move from one step to
# another with a change of the data: a step that read another's list while
# that one was being written, or before that step had written the file it
# now lays out, would remove a file just laid out.  So the steps take turns
# (a lock in the manifests' folder) from laying their files out to writing
# their lists; the generators themselves still run side by side.  A list is
# written beside its place and renamed into it, so that a step stopped
# half-way leaves its previous list whole.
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

get_filename_component(manifests "${MANIFEST}" DIRECTORY)
file(MAKE_DIRECTORY "${manifests}")
file(LOCK "${manifests}" DIRECTORY GUARD PROCESS)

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

# The other steps' lists are read only when this run left out a file of
# its previous list: one of them may lay that file out now.
set(stale "")
if(EXISTS "${MANIFEST}")
  file(STRINGS "${MANIFEST}" stale)
  if(stale AND laid_out)
    list(REMOVE_ITEM stale ${laid_out})
  endif()
endif()
if(stale)
  file(GLOB others "${manifests}/*.manifest")
  list(REMOVE_ITEM others "${MANIFEST}")
  foreach(other IN LISTS others)
    file(STRINGS "${other}" theirs)
    if(theirs)
      list(REMOVE_ITEM stale ${theirs})
    endif()
  endforeach()
  foreach(path IN LISTS stale)
    if(EXISTS "${path}")
      message(STATUS "Removing ${path}: no longer made")
      file(REMOVE "${path}")
    endif()
  endforeach()
endif()
string(REPLACE ";" "\n" lines "${laid_out}")
file(WRITE "${MANIFEST}.part" "${lines}\n")
file(RENAME "${MANIFEST}.part" "${MANIFEST}")
