# Run by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS), after it
# has stripped the programs: also drops the compiler's version notes
# (.comment, .note), which are of no use in an installed program, as
# Debian's own packaging tools do.
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_TESSIVARNE_STRIP} --remove-section=.comment --remove-section=.note ${program}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip ${program}: ${status}")
    endif()
endforeach()
