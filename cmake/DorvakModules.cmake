# DorvakModules.cmake: the one rule that tells window code from headless code.
#
# A source file is window code when its name ends in one of the words below,
# optionally followed by _<topic> for a class spread over several files
# (main_window_records.cpp). Everything else is headless: it runs in batch mode
# and in plain unit tests, and it may use Qt Core and Qt Gui but never Qt Widgets.
#
# dorvak_module(<name> [LIBS ...] [WINDOW_LIBS ...]) turns the *.cpp files of the
# current folder into the headless library <name> (linked with LIBS) and the
# window library <name>_gui (linked with <name>, WINDOW_LIBS and Qt Widgets).
# A headless library that includes a Widgets header does not compile, and one
# that links a window library stops the configuration.

set(DORVAK_WINDOW_FILE_REGEX "_(window|dialog|wizard|view|panel|editor|grid)(_[a-z0-9]+)*\\.cpp$")

function(dorvak_headless target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
        if(lib MATCHES "Widgets|_gui$")
            message(FATAL_ERROR "${target} is headless but links the window library ${lib}")
        endif()
    endforeach()
    # Every QtWidgets header starts by including <QtWidgets/qtwidgetsglobal.h>;
    # ours is found first and stops the compilation with a message.
    target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/headless_guard)
endfunction()

function(dorvak_module name)
    cmake_parse_arguments(arg "" "" "LIBS;WINDOW_LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    set(window_sources ${sources})
    list(FILTER window_sources INCLUDE REGEX ${DORVAK_WINDOW_FILE_REGEX})
    list(FILTER sources EXCLUDE REGEX ${DORVAK_WINDOW_FILE_REGEX})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${arg_LIBS})
        dorvak_headless(${name})
    endif()
    if(window_sources)
        add_library(${name}_gui STATIC ${window_sources})
        target_include_directories(${name}_gui PUBLIC ${PROJECT_SOURCE_DIR}/src)
        if(sources)
            target_link_libraries(${name}_gui PUBLIC ${name})
        else()
            target_link_libraries(${name}_gui PUBLIC ${arg_LIBS})
        endif()
        target_link_libraries(${name}_gui PUBLIC ${arg_WINDOW_LIBS} Qt6::Widgets)
    endif()
endfunction()
