<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>DisplayTexts</name>
    <message>
        <source>     FROM 1 TO 100</source>
        <extracomment>Range display at start-up, before the first round: 277 px at Victorian LET 20.25 pt bold, one line, no accented capitals (their accents are cut). The five leading blanks and the single blanks around the numbers are the display&apos;s own look; keep them.</extracomment>
        <translation>     ВІД 1 ДО 100</translation>
        <extra-keep-blanks>leading around-numbers</extra-keep-blanks>
    </message>
    <message>
        <source>FROM  %1  TO  %2</source>
        <extracomment>Range display during play: 277 px at Victorian LET 20.25 pt bold, one line, no accented capitals (their accents are cut). %1 is the lower end, %2 the upper (widest in play &quot;FROM 99 TO 100&quot;). Keep the TWO blanks on each side of each number.</extracomment>
        <translation>ВІД  %1  ДО  %2</translation>
        <extra-keep-blanks>around-numbers</extra-keep-blanks>
    </message>
    <message>
        <source>FROM %1 TO %2</source>
        <extracomment>Range display just after a saved game was opened: 277 px at Victorian LET 20.25 pt bold, one line, no accented capitals (their accents are cut). %1 is the lower end, %2 the upper. Keep the ONE blank on each side of each number: it differs from play on purpose.</extracomment>
        <translation>ВІД %1 ДО %2</translation>
        <extra-keep-blanks>around-numbers</extra-keep-blanks>
    </message>
    <message>
        <source> DO YOU WANT TO DEAL AGAIN?</source>
        <extracomment>The host&apos;s question in the speech balloon at the end of a game: 117x109 px, three lines at most, Short Hand 20.25 pt bold italic (13 pt after a fifth round&apos;s end), wraps at blanks. Keep the leading blank.</extracomment>
        <translation> ЩЕ ОДНУ ГРУ?</translation>
        <extra-keep-blanks>leading</extra-keep-blanks>
    </message>
    <message>
        <source>YOUR SCORE IS %1</source>
        <extracomment>The final score in the entry display: 277 px at Flat Brush 15 pt bold (36 pt when the game ended at a round start), one line. %1 is the score, up to 100, or a text read from a saved game.</extracomment>
        <translation>ТВІЙ РАХУНОК: %1</translation>
    </message>
    <message>
        <source>Invalid Number</source>
        <extracomment>The host&apos;s answer in the speech balloon to a number outside the range: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.</extracomment>
        <translation>Хибне число</translation>
    </message>
    <message>
        <source>Try Again</source>
        <extracomment>The host&apos;s answer in the speech balloon to a miss: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.</extracomment>
        <translation>Спробуй ще раз</translation>
    </message>
    <message>
        <source>You&apos;re Right</source>
        <extracomment>The host&apos;s answer in the speech balloon to a hit: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.</extracomment>
        <translation>Влучно!</translation>
    </message>
    <message>
        <source>You Lose This Game!!</source>
        <extracomment>The host&apos;s answer in the speech balloon when a round&apos;s chances are used up: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks. A word wider than 121 px is cut off.</extracomment>
        <translation>Раунд не твій!!</translation>
    </message>
    <message numerus="yes">
        <source>Try Again. From %1 to %2. %n chances left.</source>
        <extracomment>Spoken by the screen reader after a miss. %1 and %2 are the ends of the range (included), %n the chances left. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>Спробуй ще раз. Від %1 до %2. Залишився %n шанс.</numerusform>
            <numerusform>Спробуй ще раз. Від %1 до %2. Залишилися %n шанси.</numerusform>
            <numerusform>Спробуй ще раз. Від %1 до %2. Залишилося %n шансів.</numerusform>
        </translation>
        <extra-begins-with>Try Again</extra-begins-with>
    </message>
    <message>
        <source>Invalid Number. The number must be from %1 to %2.</source>
        <extracomment>Spoken by the screen reader after a number outside the range. %1 and %2 are the ends of the range (included). Begins with the balloon&apos;s answer.</extracomment>
        <translation>Хибне число. Число має бути від %1 до %2.</translation>
        <extra-begins-with>Invalid Number</extra-begins-with>
    </message>
    <message numerus="yes">
        <source>You&apos;re Right. New round. %n chances left.</source>
        <extracomment>Spoken by the screen reader when a round was won and the next begins; %n is the new round&apos;s chances. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>Влучно! Новий раунд. Залишився %n шанс.</numerusform>
            <numerusform>Влучно! Новий раунд. Залишилися %n шанси.</numerusform>
            <numerusform>Влучно! Новий раунд. Залишилося %n шансів.</numerusform>
        </translation>
        <extra-begins-with>You&apos;re Right</extra-begins-with>
    </message>
    <message numerus="yes">
        <source>You Lose This Game!! New round. %n chances left.</source>
        <extracomment>Spoken by the screen reader when a round was lost and the next begins; %n is the new round&apos;s chances. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>Раунд не твій!! Новий раунд. Залишився %n шанс.</numerusform>
            <numerusform>Раунд не твій!! Новий раунд. Залишилися %n шанси.</numerusform>
            <numerusform>Раунд не твій!! Новий раунд. Залишилося %n шансів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n chances left.</source>
        <extracomment>Spoken by the screen reader after YES; %n is the first round&apos;s chances.</extracomment>
        <translation>
            <numerusform>Нова гра. Залишився %n шанс.</numerusform>
            <numerusform>Нова гра. Залишилися %n шанси.</numerusform>
            <numerusform>Нова гра. Залишилося %n шансів.</numerusform>
        </translation>
    </message>
    <message>
        <source>DO YOU WANT TO DEAL AGAIN? Your score is blank. Yes or No.</source>
        <extracomment>Spoken by the screen reader at the end of a game whose score, read from an edited saved game, is empty. Begins with the balloon&apos;s question.</extracomment>
        <translation>ЩЕ ОДНУ ГРУ? Рахунку немає. Так чи Ні.</translation>
        <extra-begins-with>DO YOU WANT TO DEAL AGAIN?</extra-begins-with>
    </message>
    <message>
        <source>DO YOU WANT TO DEAL AGAIN? Your score is %1. Yes or No.</source>
        <extracomment>Spoken by the screen reader at the end of a game; %1 is the score. Begins with the balloon&apos;s question and ends with the two buttons&apos; captions.</extracomment>
        <translation>ЩЕ ОДНУ ГРУ? Твій рахунок: %1. Так чи Ні.</translation>
        <extra-begins-with>DO YOU WANT TO DEAL AGAIN?</extra-begins-with>
    </message>
    <message>
        <source>cleared</source>
        <extracomment>Spoken by the screen reader when DEL has emptied the entry display.</extracomment>
        <translation>очищено</translation>
    </message>
    <message numerus="yes">
        <source>Game opened. From %1 to %2. %n chances left.</source>
        <extracomment>Spoken by the screen reader after a saved game was opened. %1 and %2 are the ends of the range (included), %n the chances left.</extracomment>
        <translation>
            <numerusform>Гру відкрито. Від %1 до %2. Залишився %n шанс.</numerusform>
            <numerusform>Гру відкрито. Від %1 до %2. Залишилися %n шанси.</numerusform>
            <numerusform>Гру відкрито. Від %1 до %2. Залишилося %n шансів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game saved to %1</source>
        <extracomment>Spoken by the screen reader after a game was saved; %1 is the file&apos;s name as the player typed it, without its folder.</extracomment>
        <translation>Гру збережено у файл %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>KIVRA could not save the game to %1: %2. The unfinished file %3 could not be removed (%4); it holds nothing of value and may be deleted.</source>
        <extracomment>Message box after SAVE, when the unfinished temporary file could not be removed either. %1 is the file name in double quotes, %2 the system&apos;s reason the save failed, %3 the temporary file&apos;s name in double quotes, %4 the system&apos;s reason it could not be removed (the system&apos;s texts come in the language already).</extracomment>
        <translation>KIVRA не вдалося зберегти гру в %1: %2. Незавершений файл %3 вилучити не вдалося (%4); у ньому немає нічого цінного, його можна видалити вручну.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: %2.</source>
        <extracomment>Message box after SAVE. %1 is the file name in double quotes, %2 the system&apos;s reason (its own text, in the language already), e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>KIVRA не вдалося зберегти гру в %1: %2.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: it is not a regular file, so it cannot be replaced by a saved game.</source>
        <extracomment>Message box after SAVE, when the name chosen is a device, a pipe or a socket. %1 is the file name in double quotes.</extracomment>
        <translation>KIVRA не вдалося зберегти гру в %1: це не звичайний файл, тому його не можна замінити збереженою грою.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: it is write-protected.</source>
        <extracomment>Message box after SAVE, when the player made the file read-only. %1 is the file name in double quotes.</extracomment>
        <translation>KIVRA не вдалося зберегти гру в %1: файл захищено від запису.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: no free name for a temporary file was found in that folder.</source>
        <extracomment>Message box after SAVE. %1 is the file name in double quotes. The game is first written to a hidden temporary file beside it, and no free name for one was found.</extracomment>
        <translation>KIVRA не вдалося зберегти гру в %1: у цій теці не знайшлося вільної назви для тимчасового файлу.</translation>
    </message>
    <message>
        <source>The game was saved to %1, but the system could not confirm that it is safely on the disk: %2.</source>
        <extracomment>Message box after SAVE: the game is saved, but the disk could not confirm it. %1 is the file name in double quotes, %2 the system&apos;s reason (its own text, in the language already).</extracomment>
        <translation>Гру збережено в %1, але системі не вдалося підтвердити, що її надійно записано на диск: %2.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1: %2.</source>
        <extracomment>Message box after OPEN, or at start for a file named on the command line. %1 is the file name in double quotes, %2 the system&apos;s reason (its own text, in the language already), e.g. &quot;No such file or directory&quot;.</extracomment>
        <translation>KIVRA не вдалося відкрити збережену гру %1: %2.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1: it is a folder, not a saved game.</source>
        <extracomment>Message box after OPEN, or at start for a name given on the command line. %1 is the name in double quotes.</extracomment>
        <translation>KIVRA не вдалося відкрити збережену гру %1: це тека, а не збережена гра.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1: it is not a regular file, so it cannot be a saved game.</source>
        <extracomment>Message box after OPEN, or at start for a name given on the command line. %1 is the name in double quotes; it names a device, a pipe or a socket.</extracomment>
        <translation>KIVRA не вдалося відкрити збережену гру %1: це не звичайний файл, тому він не може бути збереженою грою.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1. %2</source>
        <extracomment>Message box after OPEN, or at start for a file named on the command line. %1 is the file name in double quotes, %2 one of the sentences that say what is wrong with its lines (&quot;Line 4 holds ...&quot;, &quot;The file is empty, ...&quot;).</extracomment>
        <translation>KIVRA не вдалося відкрити збережену гру %1. %2</translation>
    </message>
    <message>
        <source>The file is empty, but a saved KIVRA game has 7 lines.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;.</extracomment>
        <translation>Файл порожній, а збережена гра KIVRA має 7 рядків.</translation>
    </message>
    <message numerus="yes">
        <source>The file has only %n lines, but a saved KIVRA game has 7 lines.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %n is the number of lines found, 1 to 6.</extracomment>
        <translation>
            <numerusform>У файлі лише %n рядок, а збережена гра KIVRA має 7 рядків.</numerusform>
            <numerusform>У файлі лише %n рядки, а збережена гра KIVRA має 7 рядків.</numerusform>
            <numerusform>У файлі лише %n рядків, а збережена гра KIVRA має 7 рядків.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file does not look like a saved KIVRA game: line %1 is longer than %2 characters.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (1 to 7), %2 the most characters a line may have.</extracomment>
        <translation>Файл не схожий на збережену гру KIVRA: рядок %1 довший за %2 символів.</translation>
    </message>
    <message>
        <source>Line %1 is empty, but it must be a whole number from -32768 to 32767.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number. -32768 and 32767 are the limits of the file&apos;s numbers: keep them.</extracomment>
        <translation>Рядок %1 порожній, а в ньому має бути ціле число від -32768 до 32767.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, but it must be a whole number from -32768 to 32767.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number, %2 the line&apos;s text in double quotes (cut short with &quot;...&quot; when long). -32768 and 32767 are the limits of the file&apos;s numbers: keep them.</extracomment>
        <translation>У рядку %1 записано %2, а має бути ціле число від -32768 до 32767.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, but it must be a number such as 40, or empty.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (3, the score), %2 the line&apos;s text in double quotes (cut short with &quot;...&quot; when long).</extracomment>
        <translation>У рядку %1 записано %2, а він має бути порожнім або містити число, наприклад 40.</translation>
    </message>
    <message>
        <source>Line %1 is empty, but it must be a number such as 100.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (5, the upper end of the range).</extracomment>
        <translation>Рядок %1 порожній, а в ньому має бути число, наприклад 100.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, but it must be a number such as 100.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (5, the upper end of the range), %2 the line&apos;s text in double quotes (cut short with &quot;...&quot; when long).</extracomment>
        <translation>У рядку %1 записано %2, а має бути число, наприклад 100.</translation>
    </message>
</context>
<context>
    <name>LevelWindow</name>
    <message>
        <source>LEVEL %1</source>
        <extracomment>A level&apos;s option button: 69 px beside its round mark, Times New Roman 12 pt bold, one line. %1 is the level, 1 to 3.</extracomment>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Select a level</source>
        <extracomment>Screen-reader name of the level window, which has no title bar.</extracomment>
        <translation>Обери рівень</translation>
    </message>
    <message>
        <source>SELECT  LEVEL :</source>
        <extracomment>Heading of the level window: 185 px, Times New Roman 15.75 pt bold, one line (it wraps at blanks and loses what falls below). The two blanks in the middle and the blank before the colon are the heading&apos;s look; keep them where the language allows.</extracomment>
        <translation>ОБЕРИ РІВЕНЬ:</translation>
    </message>
    <message>
        <source>10 chances</source>
        <extracomment>Chances beside the option LEVEL 1: 73 px, Times New Roman 12 pt italic, one line; letters that reach below the line (g, j, p, q, y) are cut.</extracomment>
        <translation>10 шансів</translation>
    </message>
    <message>
        <source> 8 chances</source>
        <extracomment>Chances beside the option LEVEL 2: 73 px, Times New Roman 12 pt italic, one line; letters that reach below the line (g, j, p, q, y) are cut. The leading blank lines the 8 up under the 10 above it.</extracomment>
        <translation> 8 шансів</translation>
        <extra-keep-blanks>leading</extra-keep-blanks>
    </message>
    <message>
        <source> 5 chances</source>
        <extracomment>Chances beside the option LEVEL 3: 73 px, Times New Roman 12 pt italic, one line; letters that reach below the line (g, j, p, q, y) are cut. The leading blank lines the 5 up under the 10 above it.</extracomment>
        <translation> 5 шансів</translation>
        <extra-keep-blanks>leading</extra-keep-blanks>
    </message>
    <message>
        <source>LEVEL %1, %2 chances</source>
        <extracomment>Screen-reader name of a level&apos;s option, read when it gets the focus: %1 is the level, %2 its chances (10, 8 or 5).</extracomment>
        <translation>Рівень %1, %2 шансів</translation>
    </message>
    <message>
        <source>OK...</source>
        <extracomment>The level window&apos;s button that applies the level: 79 px in the desktop&apos;s own font, one line.</extracomment>
        <translation>OK...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Screen-reader name of the OK... button, without the dots.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KIVRA file (*.kvr)</source>
        <extracomment>File type in the Save dialog&apos;s list. Keep &quot;(*.kvr)&quot; at its end.</extracomment>
        <translation>Файл KIVRA (*.kvr)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type in the Save dialog&apos;s list. Keep &quot;(*.*)&quot; at its end.</extracomment>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>kivra file (*.kvr)</source>
        <extracomment>File type in the Open dialog&apos;s list. Keep &quot;(*.kvr)&quot; at its end.</extracomment>
        <translation>Файл kivra (*.kvr)</translation>
    </message>
    <message numerus="yes">
        <source>%1

KIVRA goes on without these pictures. Installing KIVRA again puts the missing files back.</source>
        <extracomment>Message box when pictures of the program are missing. %1 is the list of them, one a line; %n how many (the English says &quot;this picture&quot; for one). Keep the empty line after %1.</extracomment>
        <translation>
            <numerusform>%1

KIVRA працюватиме далі без цього зображення. Якщо встановити KIVRA знову, відсутні файли повернуться.</numerusform>
            <numerusform>%1

KIVRA працюватиме далі без цих зображень. Якщо встановити KIVRA знову, відсутні файли повернуться.</numerusform>
            <numerusform>%1

KIVRA працюватиме далі без цих зображень. Якщо встановити KIVRA знову, відсутні файли повернуться.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change LEVEL</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>Змінити рівень</translation>
    </message>
    <message>
        <source>Change the level</source>
        <extracomment>Screen-reader name of the Change LEVEL button.</extracomment>
        <translation>Змінити рівень</translation>
    </message>
    <message>
        <source>Submit the number</source>
        <extracomment>Screen-reader name of the submit button, a picture with no text.</extracomment>
        <translation>Надіслати число</translation>
    </message>
    <message>
        <source>NO</source>
        <extracomment>End-of-game button: 37x29 px inside its border, Pump Demi Bold LET 12 pt, one line.</extracomment>
        <translation>НІ</translation>
    </message>
    <message>
        <source>No, end the program</source>
        <extracomment>Screen-reader name of the NO button.</extracomment>
        <translation>Ні, закрити програму</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>End-of-game button: 37x29 px inside its border, Pump Demi Bold LET 12 pt, one line.</extracomment>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>Yes, deal again</source>
        <extracomment>Screen-reader name of the YES button.</extracomment>
        <translation>Так, ще одну гру</translation>
    </message>
    <message>
        <source>DEL</source>
        <extracomment>Keypad button that empties the entry: 173x37 px inside its border, Smudger LET 26.25 pt bold, one line.</extracomment>
        <translation>СТЕРТИ</translation>
    </message>
    <message>
        <source>Delete the number</source>
        <extracomment>Screen-reader name of the DEL button.</extracomment>
        <translation>Стерти число</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Exit the game</source>
        <extracomment>Screen-reader name of the EXIT button.</extracomment>
        <translation>Вийти з гри</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save the game</source>
        <extracomment>Screen-reader name of the SAVE button.</extracomment>
        <translation>Зберегти гру</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>Від­крити</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <extracomment>Screen-reader name of the OPEN button.</extracomment>
        <translation>Відкрити збережену гру</translation>
    </message>
    <message>
        <source>Sad face</source>
        <extracomment>Screen-reader name of the host&apos;s sad face, shown after a miss or a lost round.</extracomment>
        <translation>Сумне обличчя</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <extracomment>Screen-reader name of the host&apos;s smiling face, shown after a hit.</extracomment>
        <translation>Усміхнене обличчя</translation>
    </message>
    <message>
        <source>CHANCES</source>
        <extracomment>Caption above the chances display: 129x25 px, Small Fonts 15.75 pt bold italic, one line (a second line is cut off).</extracomment>
        <translation>ШАНСИ</translation>
    </message>
    <message>
        <source>Chances left</source>
        <extracomment>Screen-reader description of the chances display.</extracomment>
        <translation>Шанси, що залишилися</translation>
    </message>
    <message>
        <source>The number keyed in</source>
        <extracomment>Screen-reader description of the entry display, which shows the number keyed in.</extracomment>
        <translation>Введене число</translation>
    </message>
    <message>
        <source>The range of the hidden number</source>
        <extracomment>Screen-reader description of the range display.</extracomment>
        <translation>Діапазон загаданого числа</translation>
    </message>
    <message>
        <source>What the host says</source>
        <extracomment>Screen-reader description of the text in the host&apos;s speech balloon.</extracomment>
        <translation>Що каже ведучий</translation>
    </message>
    <message>
        <source>Speech balloon</source>
        <extracomment>Screen-reader name of the host&apos;s speech balloon.</extracomment>
        <translation>Хмаринка з реплікою</translation>
    </message>
    <message>
        <source>The host</source>
        <extracomment>Screen-reader name of the picture of the host, at the bottom left.</extracomment>
        <translation>Ведучий</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <extracomment>Message box line when a picture cannot be loaded: %1 is its path, %2 why.</extracomment>
        <translation>Не вдалося завантажити зображення «%1»: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>Why a picture could not be loaded, after &quot;Cannot load the picture ...:&quot;.</extracomment>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Not a valid SVG picture</source>
        <extracomment>Why a picture could not be loaded, after &quot;Cannot load the picture ...:&quot;.</extracomment>
        <translation>Недійсне зображення SVG</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>YOU HAVE TO SELECT ONE</source>
        <extracomment>Message box when OK... is pressed in the level window with no level selected.</extracomment>
        <translation>ТРЕБА ОБРАТИ РІВЕНЬ</translation>
    </message>
</context>
</TS>
