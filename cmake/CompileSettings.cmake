# One set of compile settings for every target of ours, carried by the interface target kelvadra_settings:
# the warnings we keep at zero and the two gates CI builds with.
option(KELVADRA_WERROR "Treat every warning as an error" OFF)
option(KELVADRA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(kelvadra_settings INTERFACE)
target_compile_options(kelvadra_settings INTERFACE
    -Wall -Wextra -Wshadow -Wpedantic -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
    -Wimplicit-fallthrough)
if(KELVADRA_WERROR)
    target_compile_options(kelvadra_settings INTERFACE -Werror)
endif()
if(KELVADRA_SANITIZE)
    target_compile_options(kelvadra_settings INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                       -fno-omit-frame-pointer)
    target_link_options(kelvadra_settings INTERFACE -fsanitize=address,undefined)
endif()

# The program's own code (not the tests, whose data tables feed plain literals to QString columns): every
# text from a char array says its encoding (QStringLiteral, u"…", QLatin1String).
add_library(kelvadra_strict_strings INTERFACE)
target_compile_definitions(kelvadra_strict_strings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
