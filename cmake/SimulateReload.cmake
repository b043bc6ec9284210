# A hotel saved mid-play keeps its guests across a reload: the sample hotel is simulated
# for 48 s in a data folder (its autosave writes save.dat), then that save is simulated
# again; one second after loading it has the guests it was saved with, give or take one
# that leaves. Arguments: -DGAME=... -DSAMPLE=... -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/played" "${WORK}/reloaded")
set(common --fixed-dt 0.016 --seed 1)
execute_process(COMMAND "${GAME}" --simulate "${SAMPLE}" --frames 2813 --data-dir "${WORK}/played" ${common}
                RESULT_VARIABLE played_result OUTPUT_VARIABLE played)
if(NOT played_result EQUAL 0 OR NOT EXISTS "${WORK}/played/save.dat")
  message(FATAL_ERROR "the played hotel did not save: ${played}")
endif()
# The save is loaded as it was written: frame 0 gives the saved count, frame 62 a second on.
foreach(frames 0 62)
  execute_process(COMMAND "${GAME}" --simulate "${WORK}/played/save.dat" --frames ${frames}
                          --data-dir "${WORK}/reloaded" ${common}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out MATCHES "guests=([0-9]+)")
    message(FATAL_ERROR "the saved hotel did not load: ${out}")
  endif()
  set(guests_${frames} ${CMAKE_MATCH_1})
endforeach()
math(EXPR least "${guests_0} - 1")
if(guests_0 LESS 2 OR guests_62 LESS least)
  message(FATAL_ERROR "saved with ${guests_0} guests, ${guests_62} a second after loading")
endif()
message(STATUS "saved with ${guests_0} guests, ${guests_62} a second after loading")
file(REMOVE_RECURSE "${WORK}")
