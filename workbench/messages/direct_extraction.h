// Texts of direct script extraction.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

// The prompt for dropping the scripts to read, one version per language; like the other prompts it
// begins with a blank.
inline constexpr Message ScriptsDropPrompt = {
    " Arrastra los archivos hasta esta ventana",
    " Drag the files to this window",
    " Arraste os arquivos para esta janela",
    " Trascina i file in questa finestra",
};

// A plain ScreenText rather than a Message, so this Spanish text shows whatever language is
// chosen.
inline constexpr ScreenText ScriptsEmptyFile = "Archivo vacio";

// Every version names the same file, NuevosTextos.txt, with the name left untranslated.
inline constexpr Message ConcatenationMissing = {
    "No existe el archivo NuevosTextos.txt",
    "File does not exist NuevosTextos.txt",
    "Arquivo nao existe NuevosTextos.txt",
    "Il file non esiste NuevosTextos.txt",
};

// Each version is 13 bytes long, padded with dots, so text printed after it on the row starts at
// the same column in every language.
inline constexpr Message ScriptsReading = {
    "Leyendo .....", "Reading .....", "Lendo .......", "Lettura .....",
};
// Also 13 bytes in each language, matching the reading label's length.
inline constexpr Message ScriptsSaving = {
    "Guardando ...", "Saving ......", "Salvando ....", "Salvataggio .",
};

// The reminder about the language name in the new file's head, line by line.
// Spanish, English and Portuguese have three lines, Italian four.
inline constexpr ScreenText ReminderSpanish[] = {
    " Recuerda cambiar tu idioma en la instrucción 'translate XXXXX strings:'",
    " Por defecto se ha puesto spanish, pero debe coincidir con el nombre del",
    " directorio que usas para tu traducción",
};
// The English first line ends in a blank and carries the rest of the sentence onto the next line.
inline constexpr ScreenText ReminderEnglish[] = {
    " Remember to change your language in the ",
    " 'translate XXXXX strings:' instruction. The default is set to spanish,",
    " but it must match the name of the directory you use for your translation.",
};
inline constexpr ScreenText ReminderPortuguese[] = {
    " Lembre-se de mudar a sua língua na instruçâo 'translate XXXXX strings:'",
    " Por defeito, está definido para espanhol, mas deve corresponder ao nome",
    " do directorio que utiliza para a sua traduçâo.",
};
// The only reminder with four lines; its last line begins with two blanks.
inline constexpr ScreenText ReminderItalian[] = {
    " Ricordati di cambiare la lingua nelle istruzioni",
    " 'translate XXXXX strings:'",
    " Per impostazione predefinita è impostato su spagnolo, ma deve corrispondere",
    "  al nome della directory che usate per la vostra traduzione.",
};

}  // namespace lintrove::messages
