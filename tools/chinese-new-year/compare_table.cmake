# Runs the generator and fails when its output differs from the checked-in
# table, so the table cannot drift from the computation that made it.
execute_process(COMMAND "${GENERATOR}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "chinese-new-year failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}" "${TABLE}"
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${TABLE} is not the generator's output; see ${OUTPUT} "
                        "and tools/chinese-new-year/README.md")
endif()
