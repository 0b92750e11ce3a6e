// The texts of the old menu: its entry lines, rules and drag line, and the
// three fixed Spanish texts it shows after a key in every language.
#pragma once

#include <array>

#include "platform/cp437.h"
#include "workbench/messages/message.h"

namespace lintrove::messages {

// Rows 1 to 3, in green. The Italian third line lists key 3 alone; key 6
// has a line of its own after it (OldMenuItalianMergeLine).
inline constexpr std::array<Message, 3> OldMenuTopEntries = {{
    {
        .spanish = " Divide el texto --------------> = 1, Combina  el texto -------------> = 4",
        .english = " Split text -------------------> = 1, Combine text ------------------> = 4",
        .portuguese = " Dividir o texto --------------> = 1, Fundir texto ------------------> = 4",
        .italian = " Dividere il testo ------------> = 1, Unire il testo ----------------> = 4",
    },
    {
        .spanish = " Extraer texto de línea superior = 2 ",
        .english = " Extract text from top line = 2 ",
        .portuguese = " Extrair texto da linha superior = 2 ",
        .italian = " Estrarre il testo dalla linea superiore = 2 ",
    },
    {
        .spanish = " Extraer texto de línea inferior = 3, Combinar texto en linea inferior = 6",
        .english = " Extract text from bottom line   = 3, Merge text on bottom line = 6",
        .portuguese = " Extrair texto da linha de fundo = 3, Fundir texto na linha de fundo = 6",
        .italian = " Estrarre il testo dalla linea di fondo = 3",
    },
}};

inline constexpr ScreenText OldMenuItalianMergeLine = " Unire il testo sulla linea di fondo    = 6";

// After the first rule, in green. The Italian first of them is 76 bytes: its
// last blank wraps onto a row of its own.
inline constexpr std::array<Message, 2> OldMenuBottomEntries = {{
    {
        .spanish = " Preparar texto = 7, Corregir texto = 8,  Cambiar extensiones = 9 ",
        .english = " Prepare text = 7, Correct text = 8,  Change extensions = 9 ",
        .portuguese = " Preparar texto = 7, Texto correto = 8,  Modificar extensôes = 9 ",
        .italian = " Preparare il testo = 7, Corregge il testo = 8,  Cambiare le estensioni = 9 ",
    },
    {
        .spanish = " Crear nuevo archivo de traducción = 0",
        .english = " Create new translation file = 0",
        .portuguese = " Criar novo ficheiro de traduçâo = 0",
        .italian = " Creare un nuovo file di traduzione = 0",
    },
}};

// 74 hyphens, in white.
inline constexpr ScreenText OldMenuRule =
    "--------------------------------------------------------------------------";

// In grey, after the second rule.
inline constexpr Message OldMenuDragLine = {
    .spanish = " Arrastra el archivo hasta esta ventana",
    .english = " Drag the file to this window",
    .portuguese = " Arraste o ficheiro para esta janela",
    .italian = " Trascina il file in questa finestra",
};

// Shown in every language after a key: the current file follows in light
// blue, then whether it exists for the keys that have no step.
inline constexpr ScreenText OldMenuCurrentFile = "Por defecto ";
inline constexpr ScreenText OldMenuFileExists = "Correcto.";
inline constexpr ScreenText OldMenuFileMissing = "No existe.";

}  // namespace lintrove::messages
