# What differs from one edition of the game to the next. Override any of them with -DNAME=VALUE; the code reads them
# from "core/BuildSettings.h".

# With an empty address the requests to that service are not sent.
set(KAVRIN_SERVER "" CACHE STRING "Address of the score and configuration server")
set(KAVRIN_COUNTRY_SERVICE_1 "" CACHE STRING "Address of the first IP-country service")
set(KAVRIN_COUNTRY_SERVICE_2 "" CACHE STRING "Address of the second IP-country service")
set(KAVRIN_STORE_PAGE "https://store.example/kavrin" CACHE STRING "What the update dialog opens by default")

set(KAVRIN_JAVA_PACKAGE "com/vtj/kavrin" CACHE STRING "Java package of the activity classes, with slashes")
set(KAVRIN_ASSET_KEY "0, 0, 0, 0" CACHE STRING "The four 32-bit parts of the asset key")

set(KAVRIN_PACKAGE_ID "com.vtj.kavrin" CACHE STRING "Package id of this edition")
set(KAVRIN_AD_APP_ID "kavrin-app" CACHE STRING "Ad-network app id of this edition")
set(KAVRIN_AD_BANNER_ID "kavrin-banner" CACHE STRING "Banner unit id of this edition")
set(KAVRIN_AD_INTERSTITIAL_ID "kavrin-interstitial" CACHE STRING "Interstitial unit id of this edition")

set(KAVRIN_BOMB_PACKAGE_ID "com.vtj.kavrin.bomb" CACHE STRING "Package id of the bomb finder's own edition")
set(KAVRIN_BOMB_AD_APP_ID "bomb-app" CACHE STRING "Ad-network app id of the bomb finder's edition")
set(KAVRIN_BOMB_AD_BANNER_ID "bomb-banner" CACHE STRING "Banner unit id of the bomb finder's edition")
set(KAVRIN_BOMB_AD_INTERSTITIAL_ID "bomb-interstitial" CACHE STRING "Interstitial unit id of the bomb finder's edition")

set(KAVRIN_OLD_PACKAGE_ID "com.vtj.kavrin.old" CACHE STRING "Package id of the older edition")
set(KAVRIN_SIBLING_PACKAGE_ID "com.vtj.kavrin.more" CACHE STRING "Package id of the mini-game menu's sibling app")
set(KAVRIN_DROP_PACKAGE_ID "com.vtj.kavrin.drop" CACHE STRING "Package id of the standalone drop game")
set(KAVRIN_POP_PACKAGE_ID "com.vtj.kavrin.pop" CACHE STRING "Package id of the standalone pop game")
set(KAVRIN_TWENTY_PACKAGE_ID "com.vtj.kavrin.twenty" CACHE STRING "Package id of the standalone twenty game")
set(KAVRIN_BUBBLE_PACKAGE_ID "com.vtj.kavrin.bubble" CACHE STRING "Package id of the standalone bubble game")
set(KAVRIN_BLOCK_PACKAGE_ID "com.vtj.kavrin.block" CACHE STRING "Package id of the standalone block puzzle")
set(KAVRIN_EGG_PACKAGE_ID "com.vtj.kavrin.egg" CACHE STRING "Package id of the standalone egg shooter")

configure_file(${PROJECT_SOURCE_DIR}/src/core/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/core/BuildSettings.h
               @ONLY ESCAPE_QUOTES)
