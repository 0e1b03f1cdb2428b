# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake
#
# Compresses as Debian wants its documentation: the best compression, and
# neither the file's name nor its time in the header (-n), so that the bytes
# depend on the contents alone.
execute_process(COMMAND gzip -9nc ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip ${INPUT}: ${status}")
endif()
