find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# add_level_pictures(<target> <folder>) bakes each <Name>.svg of the folder to PNG, embeds it in the target and
# defines the LevelPicture class quorvel::assets::levels::<Name> that shows it.
function(add_level_pictures target folder)
    set(zoom 2)
    set(baked ${PROJECT_BINARY_DIR}/levels)
    file(MAKE_DIRECTORY ${baked})

    set(pictures "")
    file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
    foreach(svg IN LISTS drawings)
        cmake_path(GET svg STEM name)
        set(png ${baked}/${name}.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png} ${svg}
            DEPENDS ${svg}
            COMMENT "Baking ${name}.svg"
            VERBATIM)
        embed_file(${target} quorvel::assets::levels::png ${name} ${png})
        string(APPEND pictures "LEVEL_PICTURE(${name})\n")
    endforeach()

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LevelPictures.cpp.in ${baked}/LevelPictures.cpp @ONLY)
    target_sources(${target} PRIVATE ${baked}/LevelPictures.cpp)
    link_classes_found_by_name(${target} quorvelLevelPictures)
endfunction()
