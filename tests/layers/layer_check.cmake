# Run by CTest: builds one layer-check object from scratch and succeeds only
# when the compiler stops because it cannot find HEADER.
# -DBUILD_DIR=... -DTARGET=... -DOBJECTS=<object files> -DHEADER=...
file(REMOVE ${OBJECTS})
execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
string(FIND "${output}" "${HEADER}: No such file or directory" found)
if(status EQUAL 0 OR found EQUAL -1)
    message(FATAL_ERROR "${TARGET} must not find ${HEADER} (exit status ${status}):\n${output}")
endif()
message(STATUS "${HEADER} is out of reach, as it should be")
