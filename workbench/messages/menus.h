// The texts of the language menu (English in every language) and of the
// main menu's three entries.
#pragma once

#include <array>

#include "workbench/messages/message.h"

namespace lintrove::messages {

// The language menu's entries, in the order they are drawn.
inline constexpr std::array<ScreenText, 5> LanguageMenuEntries = {
    " 1- Spanish", " 2- English", " 3- Portuguese", " 4- Italian", " 9- Link to tutorial",
};

inline constexpr std::array<Message, 3> MainMenuEntries = {{
    {
        .spanish = " 1- Extracción limpia (old,new)",
        .english = " 1- Clean extraction (old,new)",
        .portuguese = " 1- Extracçâo limpa (old,new)",
        .italian = " 1- Estrazione pulita (old,new)",
    },
    {
        .spanish = " 2- Extracción bruta (.rpy direct, fase 'BETA')",
        .english = " 2- Gross extraction (.rpy direct 'BETA')",
        .portuguese = " 2- Extracçâo bruta (.rpy direct 'BETA')",
        .italian = " 2- Estrazione lorda (.rpy direct 'BETA')",
    },
    {
        .spanish = " 3- Menú antiguo",
        .english = " 3- Old menu",
        .portuguese = " 3- Menu antigo",
        .italian = " 3- Vecchio menu",
    },
}};

}  // namespace lintrove::messages
