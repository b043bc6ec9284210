# Runs the game binary with the given arguments in a fresh data folder and fails unless
# it exits 0 and leaves the expected file in that folder.
file(REMOVE_RECURSE "${DATA_DIR}")
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${GAME}" --data-dir "${DATA_DIR}" ${args} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}")
endif()
if(NOT EXISTS "${DATA_DIR}/${EXPECT}")
  message(FATAL_ERROR "the game left no ${EXPECT} in ${DATA_DIR}")
endif()
