# The time a build stamps into what it makes (manual pages, the package's
# files, the pictures' times), in seconds since 1970, so that two builds of
# the same sources give the same bytes: SOURCE_DATE_EPOCH when it is set;
# otherwise the time of the source tree's last commit, or of the last commit
# that changed the files named after `result` (paths from the tree's top);
# otherwise the date of the newest changelog entry. Empty when none of these
# is known.
#
#   tessivarne_source_date_epoch(SOURCE_DIR RESULT [FILE...])
function(tessivarne_source_date_epoch source_dir result)
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
        set(${result} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    set(epoch "")
    find_program(TESSIVARNE_GIT git)
    if(TESSIVARNE_GIT)
        execute_process(COMMAND ${TESSIVARNE_GIT} -C ${source_dir} log -1 --format=%ct -- ${ARGN}
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        find_program(TESSIVARNE_DPKG_PARSECHANGELOG dpkg-parsechangelog)
        if(TESSIVARNE_DPKG_PARSECHANGELOG)
            execute_process(COMMAND ${TESSIVARNE_DPKG_PARSECHANGELOG}
                                    -l ${source_dir}/resources/package/changelog -STimestamp
                            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        set(epoch "")
    endif()
    set(${result} "${epoch}" PARENT_SCOPE)
endfunction()
