# add_layer(<name> [<layer below>]) builds src/<name> as the library <name>_layer.
#
# A layer's include root holds nothing but a link to its own folder. It therefore sees itself and the layers below,
# and an include that points upward does not compile.
function(add_layer name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name}_layer STATIC ${sources})
    target_include_directories(${name}_layer PUBLIC ${include_root})
    foreach(below IN LISTS ARGN)
        target_link_libraries(${name}_layer PUBLIC ${below}_layer)
    endforeach()
endfunction()

# link_classes_found_by_name(<layer> <symbol>) makes every program take the source file that defines the C symbol.
# Nothing refers to classes that are only ever found by name, so the linker would leave them in the library.
function(link_classes_found_by_name layer symbol)
    target_link_options(${layer} INTERFACE LINKER:--undefined=${symbol})
endfunction()
