# The game sources the end-to-end tests' frames spend their time in are built on their own (with the
# optimiser on in the debug build). They are named by path under src/; a name that is no game source
# (a file renamed, removed or outside the game library) or is named twice stops the configure, since
# the file would otherwise drop out of the optimised set unseen.
#
# ember_take_frame_sources(<root> <names> <sources var> <frame sources var>): moves each named file
# from the list in <sources var> to a new list in <frame sources var>, in the order named.
function(ember_take_frame_sources root names sources_var frame_var)
  set(sources ${${sources_var}})
  set(frame "")
  foreach(name ${names})
    set(src ${root}/src/${name})
    if(src IN_LIST frame)
      message(FATAL_ERROR "EMBER_FRAME_SOURCE_NAMES names src/${name} twice")
    elseif(NOT src IN_LIST sources)
      message(FATAL_ERROR "EMBER_FRAME_SOURCE_NAMES names src/${name}, which is not a game source")
    endif()
    list(APPEND frame ${src})
    list(REMOVE_ITEM sources ${src})
  endforeach()
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${frame_var} ${frame} PARENT_SCOPE)
endfunction()
