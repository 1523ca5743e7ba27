<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>DisplayTexts</name>
    <message>
        <source>     FROM 1 TO 100</source>
        <extracomment>Range display at start-up, before the first round: 277 px at Victorian LET 20.25 pt bold, one line, no accented capitals (their accents are cut). The five leading blanks and the single blanks around the numbers are the display&apos;s own look; keep them.</extracomment>
        <translation>     מן 1 עד 100</translation>
        <extra-keep-blanks>leading around-numbers</extra-keep-blanks>
    </message>
    <message>
        <source>FROM  %1  TO  %2</source>
        <extracomment>Range display during play: 277 px at Victorian LET 20.25 pt bold, one line, no accented capitals (their accents are cut). %1 is the lower end, %2 the upper (widest in play &quot;FROM 99 TO 100&quot;). Keep the TWO blanks on each side of each number.</extracomment>
        <translation>מן  %1  עד  %2</translation>
        <extra-keep-blanks>around-numbers</extra-keep-blanks>
    </message>
    <message>
        <source>FROM %1 TO %2</source>
        <extracomment>Range display just after a saved game was opened: 277 px at Victorian LET 20.25 pt bold, one line, no accented capitals (their accents are cut). %1 is the lower end, %2 the upper. Keep the ONE blank on each side of each number: it differs from play on purpose.</extracomment>
        <translation>מן %1 עד %2</translation>
        <extra-keep-blanks>around-numbers</extra-keep-blanks>
    </message>
    <message>
        <source> DO YOU WANT TO DEAL AGAIN?</source>
        <extracomment>The host&apos;s question in the speech balloon at the end of a game: 117x109 px, three lines at most, Short Hand 20.25 pt bold italic (13 pt after a fifth round&apos;s end), wraps at blanks. Keep the leading blank.</extracomment>
        <translation> לשחק שוב?</translation>
        <extra-keep-blanks>leading</extra-keep-blanks>
    </message>
    <message>
        <source>YOUR SCORE IS %1</source>
        <extracomment>The final score in the entry display: 277 px at Flat Brush 15 pt bold (36 pt when the game ended at a round start), one line. %1 is the score, up to 100, or a text read from a saved game.</extracomment>
        <translation>הניקוד: %1</translation>
    </message>
    <message>
        <source>Invalid Number</source>
        <extracomment>The host&apos;s answer in the speech balloon to a number outside the range: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.</extracomment>
        <translation>מספר לא תקין</translation>
    </message>
    <message>
        <source>Try Again</source>
        <extracomment>The host&apos;s answer in the speech balloon to a miss: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.</extracomment>
        <translation>נסו שוב</translation>
    </message>
    <message>
        <source>You&apos;re Right</source>
        <extracomment>The host&apos;s answer in the speech balloon to a hit: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks.</extracomment>
        <translation>נכון!</translation>
    </message>
    <message>
        <source>You Lose This Game!!</source>
        <extracomment>The host&apos;s answer in the speech balloon when a round&apos;s chances are used up: 121 px wide, three lines at most, Short Hand 20.25 pt bold italic, wraps at blanks. A word wider than 121 px is cut off.</extracomment>
        <translation>הפסדת בסיבוב!!</translation>
    </message>
    <message numerus="yes">
        <source>Try Again. From %1 to %2. %n chances left.</source>
        <extracomment>Spoken by the screen reader after a miss. %1 and %2 are the ends of the range (included), %n the chances left. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>נסו שוב. מ־%1 עד %2. נותר %n ניסיון.</numerusform>
            <numerusform>נסו שוב. מ־%1 עד %2. נותרו %n ניסיונות.</numerusform>
        </translation>
        <extra-begins-with>Try Again</extra-begins-with>
    </message>
    <message>
        <source>Invalid Number. The number must be from %1 to %2.</source>
        <extracomment>Spoken by the screen reader after a number outside the range. %1 and %2 are the ends of the range (included). Begins with the balloon&apos;s answer.</extracomment>
        <translation>מספר לא תקין. המספר צריך להיות מ־%1 עד %2.</translation>
        <extra-begins-with>Invalid Number</extra-begins-with>
    </message>
    <message numerus="yes">
        <source>You&apos;re Right. New round. %n chances left.</source>
        <extracomment>Spoken by the screen reader when a round was won and the next begins; %n is the new round&apos;s chances. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>נכון! סיבוב חדש. נותר %n ניסיון.</numerusform>
            <numerusform>נכון! סיבוב חדש. נותרו %n ניסיונות.</numerusform>
        </translation>
        <extra-begins-with>You&apos;re Right</extra-begins-with>
    </message>
    <message numerus="yes">
        <source>You Lose This Game!! New round. %n chances left.</source>
        <extracomment>Spoken by the screen reader when a round was lost and the next begins; %n is the new round&apos;s chances. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>הפסדת בסיבוב!! סיבוב חדש. נותר %n ניסיון.</numerusform>
            <numerusform>הפסדת בסיבוב!! סיבוב חדש. נותרו %n ניסיונות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n chances left.</source>
        <extracomment>Spoken by the screen reader after YES; %n is the first round&apos;s chances.</extracomment>
        <translation>
            <numerusform>משחק חדש. נותר %n ניסיון.</numerusform>
            <numerusform>משחק חדש. נותרו %n ניסיונות.</numerusform>
        </translation>
    </message>
    <message>
        <source>DO YOU WANT TO DEAL AGAIN? Your score is blank. Yes or No.</source>
        <extracomment>Spoken by the screen reader at the end of a game whose score, read from an edited saved game, is empty. Begins with the balloon&apos;s question.</extracomment>
        <translation>לשחק שוב? אין ניקוד. כן או לא.</translation>
        <extra-begins-with>DO YOU WANT TO DEAL AGAIN?</extra-begins-with>
    </message>
    <message>
        <source>DO YOU WANT TO DEAL AGAIN? Your score is %1. Yes or No.</source>
        <extracomment>Spoken by the screen reader at the end of a game; %1 is the score. Begins with the balloon&apos;s question and ends with the two buttons&apos; captions.</extracomment>
        <translation>לשחק שוב? הניקוד שלך: %1. כן או לא.</translation>
        <extra-begins-with>DO YOU WANT TO DEAL AGAIN?</extra-begins-with>
    </message>
    <message>
        <source>cleared</source>
        <extracomment>Spoken by the screen reader when DEL has emptied the entry display.</extracomment>
        <translation>נמחק</translation>
    </message>
    <message numerus="yes">
        <source>Game opened. From %1 to %2. %n chances left.</source>
        <extracomment>Spoken by the screen reader after a saved game was opened. %1 and %2 are the ends of the range (included), %n the chances left.</extracomment>
        <translation>
            <numerusform>המשחק נפתח. מ־%1 עד %2. נותר %n ניסיון.</numerusform>
            <numerusform>המשחק נפתח. מ־%1 עד %2. נותרו %n ניסיונות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game saved to %1</source>
        <extracomment>Spoken by the screen reader after a game was saved; %1 is the file&apos;s name as the player typed it, without its folder.</extracomment>
        <translation>המשחק נשמר בקובץ %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>KIVRA could not save the game to %1: %2. The unfinished file %3 could not be removed (%4); it holds nothing of value and may be deleted.</source>
        <extracomment>Message box after SAVE, when the unfinished temporary file could not be removed either. %1 is the file name in double quotes, %2 the system&apos;s reason the save failed, %3 the temporary file&apos;s name in double quotes, %4 the system&apos;s reason it could not be removed (the system&apos;s texts come in the language already).</extracomment>
        <translation>לא ניתן היה לשמור את המשחק בקובץ %1: %2. גם את הקובץ החלקי %3 לא ניתן היה להסיר (%4); אין בו שום דבר חשוב, ואפשר למחוק אותו.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: %2.</source>
        <extracomment>Message box after SAVE. %1 is the file name in double quotes, %2 the system&apos;s reason (its own text, in the language already), e.g. &quot;Permission denied&quot;.</extracomment>
        <translation>לא ניתן היה לשמור את המשחק בקובץ %1: %2.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: it is not a regular file, so it cannot be replaced by a saved game.</source>
        <extracomment>Message box after SAVE, when the name chosen is a device, a pipe or a socket. %1 is the file name in double quotes.</extracomment>
        <translation>לא ניתן היה לשמור את המשחק בקובץ %1: זה אינו קובץ רגיל, ולכן אי אפשר להחליף אותו במשחק שמור.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: it is write-protected.</source>
        <extracomment>Message box after SAVE, when the player made the file read-only. %1 is the file name in double quotes.</extracomment>
        <translation>לא ניתן היה לשמור את המשחק בקובץ %1: הקובץ מוגן מפני כתיבה.</translation>
    </message>
    <message>
        <source>KIVRA could not save the game to %1: no free name for a temporary file was found in that folder.</source>
        <extracomment>Message box after SAVE. %1 is the file name in double quotes. The game is first written to a hidden temporary file beside it, and no free name for one was found.</extracomment>
        <translation>לא ניתן היה לשמור את המשחק בקובץ %1: בתיקייה הזו לא נמצא שם פנוי לקובץ זמני.</translation>
    </message>
    <message>
        <source>The game was saved to %1, but the system could not confirm that it is safely on the disk: %2.</source>
        <extracomment>Message box after SAVE: the game is saved, but the disk could not confirm it. %1 is the file name in double quotes, %2 the system&apos;s reason (its own text, in the language already).</extracomment>
        <translation>המשחק נשמר בקובץ %1, אבל המערכת לא הצליחה לאשר שהוא נכתב לדיסק בבטחה: %2.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1: %2.</source>
        <extracomment>Message box after OPEN, or at start for a file named on the command line. %1 is the file name in double quotes, %2 the system&apos;s reason (its own text, in the language already), e.g. &quot;No such file or directory&quot;.</extracomment>
        <translation>לא ניתן היה לפתוח את המשחק השמור %1: %2.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1: it is a folder, not a saved game.</source>
        <extracomment>Message box after OPEN, or at start for a name given on the command line. %1 is the name in double quotes.</extracomment>
        <translation>לא ניתן היה לפתוח את המשחק השמור %1: זו תיקייה, לא משחק שמור.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1: it is not a regular file, so it cannot be a saved game.</source>
        <extracomment>Message box after OPEN, or at start for a name given on the command line. %1 is the name in double quotes; it names a device, a pipe or a socket.</extracomment>
        <translation>לא ניתן היה לפתוח את המשחק השמור %1: זה אינו קובץ רגיל, ולכן הוא לא יכול להיות משחק שמור.</translation>
    </message>
    <message>
        <source>KIVRA could not open the saved game %1. %2</source>
        <extracomment>Message box after OPEN, or at start for a file named on the command line. %1 is the file name in double quotes, %2 one of the sentences that say what is wrong with its lines (&quot;Line 4 holds ...&quot;, &quot;The file is empty, ...&quot;).</extracomment>
        <translation>לא ניתן היה לפתוח את המשחק השמור %1. %2</translation>
    </message>
    <message>
        <source>The file is empty, but a saved KIVRA game has 7 lines.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;.</extracomment>
        <translation>הקובץ ריק, אבל במשחק KIVRA שמור יש 7 שורות.</translation>
    </message>
    <message numerus="yes">
        <source>The file has only %n lines, but a saved KIVRA game has 7 lines.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %n is the number of lines found, 1 to 6.</extracomment>
        <translation>
            <numerusform>בקובץ יש רק %n שורה, אבל במשחק KIVRA שמור יש 7 שורות.</numerusform>
            <numerusform>בקובץ יש רק %n שורות, אבל במשחק KIVRA שמור יש 7 שורות.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file does not look like a saved KIVRA game: line %1 is longer than %2 characters.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (1 to 7), %2 the most characters a line may have.</extracomment>
        <translation>הקובץ לא נראה כמו משחק KIVRA שמור: שורה %1 ארוכה מ־%2 תווים.</translation>
    </message>
    <message>
        <source>Line %1 is empty, but it must be a whole number from -32768 to 32767.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number. -32768 and 32767 are the limits of the file&apos;s numbers: keep them.</extracomment>
        <translation>שורה %1 ריקה, אבל היא צריכה להכיל מספר שלם בין ‎-32768 ל־32767.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, but it must be a whole number from -32768 to 32767.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number, %2 the line&apos;s text in double quotes (cut short with &quot;...&quot; when long). -32768 and 32767 are the limits of the file&apos;s numbers: keep them.</extracomment>
        <translation>בשורה %1 כתוב %2, אבל היא צריכה להכיל מספר שלם בין ‎-32768 ל־32767.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, but it must be a number such as 40, or empty.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (3, the score), %2 the line&apos;s text in double quotes (cut short with &quot;...&quot; when long).</extracomment>
        <translation>בשורה %1 כתוב %2, אבל היא צריכה להיות ריקה או להכיל מספר כמו 40.</translation>
    </message>
    <message>
        <source>Line %1 is empty, but it must be a number such as 100.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (5, the upper end of the range).</extracomment>
        <translation>שורה %1 ריקה, אבל היא צריכה להכיל מספר כמו 100.</translation>
    </message>
    <message>
        <source>Line %1 holds %2, but it must be a number such as 100.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %1 is the line&apos;s number (5, the upper end of the range), %2 the line&apos;s text in double quotes (cut short with &quot;...&quot; when long).</extracomment>
        <translation>בשורה %1 כתוב %2, אבל היא צריכה להכיל מספר כמו 100.</translation>
    </message>
</context>
<context>
    <name>LevelWindow</name>
    <message>
        <source>LEVEL %1</source>
        <extracomment>A level&apos;s option button: 69 px beside its round mark, Times New Roman 12 pt bold, one line. %1 is the level, 1 to 3.</extracomment>
        <translation>שלב %1</translation>
    </message>
    <message>
        <source>Select a level</source>
        <extracomment>Screen-reader name of the level window, which has no title bar.</extracomment>
        <translation>בחירת שלב</translation>
    </message>
    <message>
        <source>SELECT  LEVEL :</source>
        <extracomment>Heading of the level window: 185 px, Times New Roman 15.75 pt bold, one line (it wraps at blanks and loses what falls below). The two blanks in the middle and the blank before the colon are the heading&apos;s look; keep them where the language allows.</extracomment>
        <translation>בחרו שלב:</translation>
    </message>
    <message>
        <source>10 chances</source>
        <extracomment>Chances beside the option LEVEL 1: 73 px, Times New Roman 12 pt italic, one line; letters that reach below the line (g, j, p, q, y) are cut.</extracomment>
        <translation>10 ניסיונות</translation>
    </message>
    <message>
        <source> 8 chances</source>
        <extracomment>Chances beside the option LEVEL 2: 73 px, Times New Roman 12 pt italic, one line; letters that reach below the line (g, j, p, q, y) are cut. The leading blank lines the 8 up under the 10 above it.</extracomment>
        <translation> 8 ניסיונות</translation>
        <extra-keep-blanks>leading</extra-keep-blanks>
    </message>
    <message>
        <source> 5 chances</source>
        <extracomment>Chances beside the option LEVEL 3: 73 px, Times New Roman 12 pt italic, one line; letters that reach below the line (g, j, p, q, y) are cut. The leading blank lines the 5 up under the 10 above it.</extracomment>
        <translation> 5 ניסיונות</translation>
        <extra-keep-blanks>leading</extra-keep-blanks>
    </message>
    <message>
        <source>LEVEL %1, %2 chances</source>
        <extracomment>Screen-reader name of a level&apos;s option, read when it gets the focus: %1 is the level, %2 its chances (10, 8 or 5).</extracomment>
        <translation>שלב %1, %2 ניסיונות</translation>
    </message>
    <message>
        <source>OK...</source>
        <extracomment>The level window&apos;s button that applies the level: 79 px in the desktop&apos;s own font, one line.</extracomment>
        <translation>אישור...</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Screen-reader name of the OK... button, without the dots.</extracomment>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KIVRA file (*.kvr)</source>
        <extracomment>File type in the Save dialog&apos;s list. Keep &quot;(*.kvr)&quot; at its end.</extracomment>
        <translation>קובץ KIVRA (*.kvr)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File type in the Save dialog&apos;s list. Keep &quot;(*.*)&quot; at its end.</extracomment>
        <translation>כל הקבצים (*.*)</translation>
    </message>
    <message>
        <source>kivra file (*.kvr)</source>
        <extracomment>File type in the Open dialog&apos;s list. Keep &quot;(*.kvr)&quot; at its end.</extracomment>
        <translation>קובץ KIVRA (*.kvr)</translation>
    </message>
    <message numerus="yes">
        <source>%1

KIVRA goes on without these pictures. Installing KIVRA again puts the missing files back.</source>
        <extracomment>Message box when pictures of the program are missing. %1 is the list of them, one a line; %n how many (the English says &quot;this picture&quot; for one). Keep the empty line after %1.</extracomment>
        <translation>
            <numerusform>%1

המשחק ימשיך בלי התמונה הזו. התקנה מחדש של KIVRA תחזיר את הקובץ החסר.</numerusform>
            <numerusform>%1

המשחק ימשיך בלי התמונות האלה. התקנה מחדש של KIVRA תחזיר את הקבצים החסרים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change LEVEL</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>החלפת שלב</translation>
    </message>
    <message>
        <source>Change the level</source>
        <extracomment>Screen-reader name of the Change LEVEL button.</extracomment>
        <translation>החלפת השלב</translation>
    </message>
    <message>
        <source>Submit the number</source>
        <extracomment>Screen-reader name of the submit button, a picture with no text.</extracomment>
        <translation>שליחת המספר</translation>
    </message>
    <message>
        <source>NO</source>
        <extracomment>End-of-game button: 37x29 px inside its border, Pump Demi Bold LET 12 pt, one line.</extracomment>
        <translation>לא</translation>
    </message>
    <message>
        <source>No, end the program</source>
        <extracomment>Screen-reader name of the NO button.</extracomment>
        <translation>לא, סיום התוכנית</translation>
    </message>
    <message>
        <source>YES</source>
        <extracomment>End-of-game button: 37x29 px inside its border, Pump Demi Bold LET 12 pt, one line.</extracomment>
        <translation>כן</translation>
    </message>
    <message>
        <source>Yes, deal again</source>
        <extracomment>Screen-reader name of the YES button.</extracomment>
        <translation>כן, לשחק שוב</translation>
    </message>
    <message>
        <source>DEL</source>
        <extracomment>Keypad button that empties the entry: 173x37 px inside its border, Smudger LET 26.25 pt bold, one line.</extracomment>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete the number</source>
        <extracomment>Screen-reader name of the DEL button.</extracomment>
        <translation>מחיקת המספר</translation>
    </message>
    <message>
        <source>EXIT</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Exit the game</source>
        <extracomment>Screen-reader name of the EXIT button.</extracomment>
        <translation>יציאה מהמשחק</translation>
    </message>
    <message>
        <source>SAVE</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save the game</source>
        <extracomment>Screen-reader name of the SAVE button.</extracomment>
        <translation>שמירת המשחק</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>Command button at the left edge: 85x83 px inside its border, Times New Roman 15.75 pt bold; the caption wraps at blanks, a word wider than 85 px is cut.</extracomment>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <extracomment>Screen-reader name of the OPEN button.</extracomment>
        <translation>פתיחת משחק שמור</translation>
    </message>
    <message>
        <source>Sad face</source>
        <extracomment>Screen-reader name of the host&apos;s sad face, shown after a miss or a lost round.</extracomment>
        <translation>פרצוף עצוב</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <extracomment>Screen-reader name of the host&apos;s smiling face, shown after a hit.</extracomment>
        <translation>פרצוף מחייך</translation>
    </message>
    <message>
        <source>CHANCES</source>
        <extracomment>Caption above the chances display: 129x25 px, Small Fonts 15.75 pt bold italic, one line (a second line is cut off).</extracomment>
        <translation>ניסיונות</translation>
    </message>
    <message>
        <source>Chances left</source>
        <extracomment>Screen-reader description of the chances display.</extracomment>
        <translation>ניסיונות שנותרו</translation>
    </message>
    <message>
        <source>The number keyed in</source>
        <extracomment>Screen-reader description of the entry display, which shows the number keyed in.</extracomment>
        <translation>המספר שהוקלד</translation>
    </message>
    <message>
        <source>The range of the hidden number</source>
        <extracomment>Screen-reader description of the range display.</extracomment>
        <translation>הטווח של המספר הנסתר</translation>
    </message>
    <message>
        <source>What the host says</source>
        <extracomment>Screen-reader description of the text in the host&apos;s speech balloon.</extracomment>
        <translation>מה שהמנחה אומר</translation>
    </message>
    <message>
        <source>Speech balloon</source>
        <extracomment>Screen-reader name of the host&apos;s speech balloon.</extracomment>
        <translation>בועת דיבור</translation>
    </message>
    <message>
        <source>The host</source>
        <extracomment>Screen-reader name of the picture of the host, at the bottom left.</extracomment>
        <translation>המנחה</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <extracomment>Message box line when a picture cannot be loaded: %1 is its path, %2 why.</extracomment>
        <translation>לא ניתן לטעון את התמונה &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>Why a picture could not be loaded, after &quot;Cannot load the picture ...:&quot;.</extracomment>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>Not a valid SVG picture</source>
        <extracomment>Why a picture could not be loaded, after &quot;Cannot load the picture ...:&quot;.</extracomment>
        <translation>זו אינה תמונת SVG תקינה</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>YOU HAVE TO SELECT ONE</source>
        <extracomment>Message box when OK... is pressed in the level window with no level selected.</extracomment>
        <translation>צריך לבחור שלב</translation>
    </message>
</context>
</TS>
