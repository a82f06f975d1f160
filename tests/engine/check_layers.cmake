# check_layers.cmake: fails when a file of an engine layer includes a header of a
# layer above it. The layers, lowest first: codepage, dbf, ops, sql.
#
#   cmake -DENGINE_DIR=<path of src/engine> -P check_layers.cmake
#
# Why the #include lines are read, and not the link lines alone: the layers are
# static libraries, and an archive is made without resolving its symbols, so an
# upward call shows only when a program linking the lower layer alone is built
# (the engine's test suites do that), while a type, an inline function or a
# template taken from a higher header shows nowhere. The layers share one include
# root (src/), so include paths cannot keep them apart either.

if(NOT ENGINE_DIR)
    message(FATAL_ERROR "usage: cmake -DENGINE_DIR=<engine folder> -P check_layers.cmake")
endif()

set(layers codepage dbf ops sql)
set(violations 0)
set(checked 0)
foreach(layer IN LISTS layers)
    list(FIND layers ${layer} rank)
    file(GLOB files ${ENGINE_DIR}/${layer}/*.h ${ENGINE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        math(EXPR checked "${checked} + 1")
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            # "engine/ops/x.h" from the source root, or "../ops/x.h" from beside it.
            if(NOT line MATCHES "[\"<](engine|\\.\\.)/([A-Za-z_]+)/([^\">]+)[\">]")
                continue()
            endif()
            set(target ${CMAKE_MATCH_2})
            set(header "engine/${CMAKE_MATCH_2}/${CMAKE_MATCH_3}")
            list(FIND layers ${target} targetRank)
            if(targetRank GREATER rank OR targetRank EQUAL -1)
                file(RELATIVE_PATH shown ${ENGINE_DIR} ${file})
                message(SEND_ERROR "${shown} includes ${header}: the ${layer} layer may use only "
                                   "the layers below it (codepage <- dbf <- ops <- sql)")
                math(EXPR violations "${violations} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no engine files found under ${ENGINE_DIR}")
endif()
if(violations GREATER 0)
    message(FATAL_ERROR "${violations} include(s) point up the engine's layers")
endif()
message(STATUS "${checked} engine files include only their own layer and the layers below")
