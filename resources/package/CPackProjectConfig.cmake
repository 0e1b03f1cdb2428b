# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE).
#
# The package's files, the control archive and the .deb itself are dated
# SOURCE_DATE_EPOCH, which cpack honours; when it is not set, the package is
# dated as the manual pages are (the last commit), so that two packages of
# the same sources are the same bytes.
include(${CPACK_TESSIVARNE_SOURCE_DIR}/resources/package/SourceDate.cmake)
tessivarne_source_date_epoch(${CPACK_TESSIVARNE_SOURCE_DIR} epoch)
if(epoch)
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
