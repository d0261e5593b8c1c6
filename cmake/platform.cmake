# The libraries that stand in for a phone, and the settings of its services. An empty identifier turns its
# service off.

include(GNUInstallDirs)

set(HOOPLANE_VIDEO_ID hooplane-videos CACHE STRING "The game's identifier with the rewarded-video service")
set(HOOPLANE_SECOND_VIDEO_ID hooplane-pet-videos CACHE STRING "The zone on the second video network")
set(HOOPLANE_INTERSTITIAL_ID hooplane-interstitial CACHE STRING "The ad unit of the interstitials")
set(HOOPLANE_LEADERBOARD_ID hooplane-best CACHE STRING "The leaderboard of normal mode")
set(HOOPLANE_HELL_LEADERBOARD_ID hooplane-hell-best CACHE STRING "The leaderboard of hell mode")
foreach(tier RANGE 26)
  list(APPEND achievement_ids hooplane-achievement-${tier})
endforeach()
set(HOOPLANE_ACHIEVEMENT_IDS "${achievement_ids}" CACHE STRING "One achievement identifier for each tier")

set(store https://store.example.com)
set(HOOPLANE_OWN_GAME_URL ${store}/hoop-lane CACHE STRING "The store page that the rating prompt opens")
set(HOOPLANE_PROMOTED_URL ${store}/vorin CACHE STRING "The store page of the promoted game")
set(HOOPLANE_PROMOTED_KOREAN_URL ${store}/ko/vorin CACHE STRING "The same, for Korean players")
set(HOOPLANE_QUIT_TILE_URL ${store}/vorin?from=quit CACHE STRING "The store page of the quit dialog's tile")
set(HOOPLANE_QUIT_TILE_KOREAN_URL ${store}/ko/vorin?from=quit CACHE STRING "The same, for Korean players")

list(JOIN HOOPLANE_ACHIEVEMENT_IDS "\", \"" achievement_ids)
configure_file(src/platform/local/service_settings.h.in include/generated/service_settings.h @ONLY)

hooplane_library(local_services FOLDERS src/platform/local LINKS engine)

find_package(nlohmann_json REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
hooplane_library(platform LINKS engine PRIVATE_LINKS PkgConfig::sdl nlohmann_json::nlohmann_json)
add_dependencies(platform assets)

set(installed_assets ${CMAKE_INSTALL_DATADIR}/hooplane)
file(RELATIVE_PATH from_executable ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/hooplane)
target_compile_definitions(platform PRIVATE HOOPLANE_INSTALLED_ASSETS="${from_executable}")
