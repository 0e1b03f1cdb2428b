# cmake -DHELP2MAN=PATH -DPROGRAM=PATH -DNAME=TEXT -DOUTPUT=FILE.1.gz
#       -DSOURCE_DIR=DIR -P ManPage.cmake
#
# Writes a program's manual page from its --help and --version with
# help2man, dated by tessivarne_source_date_epoch() rather than by the clock,
# and compresses it.
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
tessivarne_source_date_epoch(${SOURCE_DIR} epoch)
if(epoch)
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
# English month names, and the programs' English --help (the manual pages
# are in English, whatever language the builder speaks: LANGUAGE is
# followed in C.UTF-8); a sanitizer build's program must not fail on what
# Qt leaves allocated at exit.
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
set(ENV{ASAN_OPTIONS} detect_leaks=0)

string(REGEX REPLACE "\\.gz$" "" page ${OUTPUT})
execute_process(COMMAND ${HELP2MAN} --no-info --section=1 --name=${NAME} --output=${page} ${PROGRAM}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man ${PROGRAM}: ${status}")
endif()
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${page}: ${status}")
endif()
