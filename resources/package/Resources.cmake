# cmake -DRCC=PATH -DINPUT=FILE.qrc -DOUTPUT=FILE.cpp -DNAME=NAME -DSOURCE_DIR=DIR
#       -DFILES=FILE;FILE... -P Resources.cmake
#
# Compiles the pictures into C++ with Qt's rcc, as AUTORCC would, but with
# the file times rcc embeds taken from tessivarne_source_date_epoch() (the
# last commit that changed the files, when SOURCE_DATE_EPOCH is not set)
# rather than from the files, whose times a fresh clone sets anew.
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
tessivarne_source_date_epoch(${SOURCE_DIR} epoch ${FILES})
if(epoch)
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
execute_process(COMMAND ${RCC} --name ${NAME} --output ${OUTPUT} ${INPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "rcc ${INPUT}: ${status}")
endif()
