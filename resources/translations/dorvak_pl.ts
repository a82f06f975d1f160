<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <comment>Caption</comment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <comment>lbHomePage</comment>
        <translation>Strona domowa:</translation>
    </message>
    <message>
        <source>www.dorvak.com</source>
        <comment>lbDorvakHomePage</comment>
        <translation>www.dorvak.com</translation>
    </message>
    <message>
        <source>www.quenvarl.com</source>
        <comment>lbQuenvarlHomePage</comment>
        <translation>www.quenvarl.com</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmBlobFieldValue</name>
    <message>
        <source>All Supported (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico</source>
        <comment>strSFilter</comment>
        <translation>Wszystkie obsługiwane (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|Obraz GIF (*.gif)|*.gif|Plik obrazu JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Mapy bitowe (*.bmp)|*.bmp|Ikony (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <comment>acLoad</comment>
        <translation>&amp;Wczytaj...</translation>
    </message>
    <message>
        <source>Load new image from a file</source>
        <comment>acLoad.Hint</comment>
        <translation>Wczytaj nowy obraz z pliku</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <comment>acSaveAs</comment>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the image to a file</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Zapisz obraz do pliku</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <comment>acCopy.Hint</comment>
        <translation>Kopiuj obraz do schowka</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <comment>acClear</comment>
        <translation>W&amp;yczyść</translation>
    </message>
    <message>
        <source>Clear image</source>
        <comment>acClear.Hint</comment>
        <translation>Wyczyść obraz</translation>
    </message>
    <message>
        <source>Ac&amp;tual Size</source>
        <comment>acActualSize</comment>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Fit window to image actual size</source>
        <comment>acActualSize.Hint</comment>
        <translation>Dopasuj okno do rzeczywistego rozmiaru obrazu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>Button1</comment>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save BLOB field changes</source>
        <comment>Button1.Hint</comment>
        <translation>Zapisz zmiany pola BLOB</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <comment>Button2.Hint</comment>
        <translation>Anuluj zmiany</translation>
    </message>
    <message>
        <source>&lt;EMPTY&gt;</source>
        <comment>IDS_0</comment>
        <translation>&lt;PUSTE&gt;</translation>
    </message>
    <message>
        <source>Could not load a picture from &quot;%1&quot;</source>
        <comment>acLoad.Error</comment>
        <translation>Nie można wczytać obrazu z &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Do you want to replace it?</source>
        <comment>acSaveAs.Replace</comment>
        <translation>Plik &quot;%1&quot; już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Could not save the picture to &quot;%1&quot;</source>
        <comment>acSaveAs.Error</comment>
        <translation>Nie można zapisać obrazu do &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not save the data</source>
        <comment>IDS_1</comment>
        <translation>Nie można zapisać danych</translation>
    </message>
    <message>
        <source>The picture takes %1 bytes; field %2 holds no more than %3.</source>
        <comment>Button1.TooLarge</comment>
        <translation>Obraz zajmuje %1 bajtów; pole %2 mieści nie więcej niż %3.</translation>
    </message>
</context>
<context>
    <name>TfrmCSVDialog</name>
    <message>
        <source>Export to CSV</source>
        <comment>Caption</comment>
        <translation>Eksport do CSV</translation>
    </message>
    <message>
        <source>CSV file encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Kodowanie pliku CSV:</translation>
    </message>
    <message>
        <source>Add:</source>
        <comment>lbAdd</comment>
        <translation>Dodaj:</translation>
    </message>
    <message>
        <source>Data:</source>
        <comment>lbData</comment>
        <translation>Dane:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>&amp;ANSI</source>
        <comment>rbAnsi</comment>
        <translation>&amp;ANSI</translation>
    </message>
    <message>
        <source>&amp;UTF-8</source>
        <comment>rbUTF8</comment>
        <translation>&amp;UTF-8</translation>
    </message>
    <message>
        <source>Field names</source>
        <comment>cbFN</comment>
        <translation>Nazwy pól</translation>
    </message>
    <message>
        <source>Field types</source>
        <comment>cbFT</comment>
        <translation>Typy pól</translation>
    </message>
    <message>
        <source>Rewrite file</source>
        <comment>rbRewrite</comment>
        <translation>Zastąp plik</translation>
    </message>
    <message>
        <source>Append rows</source>
        <comment>rbAppend</comment>
        <translation>Dołącz wiersze</translation>
    </message>
    <message>
        <source>Omit Deleted</source>
        <comment>cbOmitDeleted</comment>
        <translation>Pomiń usunięte</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmChartWizard</name>
    <message>
        <source>Line</source>
        <comment>kindLine</comment>
        <translation>Liniowy</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>kindBar</comment>
        <translation>Słupkowy</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <comment>kindHorizBar</comment>
        <translation>Słupkowy poziomy</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>kindArea</comment>
        <translation>Warstwowy</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>kindPoint</comment>
        <translation>Punktowy</translation>
    </message>
    <message>
        <source>Pie</source>
        <comment>kindPie</comment>
        <translation>Kołowy</translation>
    </message>
    <message>
        <source>Fast Line</source>
        <comment>kindFastLine</comment>
        <translation>Szybka linia</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <comment>kindHorizLine</comment>
        <translation>Linia pozioma</translation>
    </message>
    <message>
        <source>Horizontal Area</source>
        <comment>kindHorizArea</comment>
        <translation>Warstwowy poziomy</translation>
    </message>
    <message>
        <source>Sum per group</source>
        <comment>reduceSum</comment>
        <translation>Suma w grupie</translation>
    </message>
    <message>
        <source>Average per group</source>
        <comment>reduceAvg</comment>
        <translation>Średnia w grupie</translation>
    </message>
    <message>
        <source>Minimum per group</source>
        <comment>reduceMin</comment>
        <translation>Minimum w grupie</translation>
    </message>
    <message>
        <source>Maximum per group</source>
        <comment>reduceMax</comment>
        <translation>Maksimum w grupie</translation>
    </message>
    <message>
        <source>Number of records per group</source>
        <comment>reduceCount</comment>
        <translation>Liczba rekordów w grupie</translation>
    </message>
    <message>
        <source>Every k-th record</source>
        <comment>reduceSample</comment>
        <translation>Co k-ty rekord</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <comment>filterPng</comment>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg *.jpeg)</source>
        <comment>filterJpg</comment>
        <translation>Plik obrazu JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <comment>filterBmp</comment>
        <translation>Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>All Supported (*.png *.jpg *.jpeg *.bmp *.svg)</source>
        <comment>filterAll</comment>
        <translation>Wszystkie obsługiwane (*.png *.jpg *.jpeg *.bmp *.svg)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <comment>filterSvg</comment>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>Chart Wizard</source>
        <comment>Caption</comment>
        <translation>Kreator wykresów</translation>
    </message>
    <message>
        <source>Welcome to the Chart Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Witamy w Kreatorze wykresów!</translation>
    </message>
    <message>
        <source>This wizard draws a chart of the active table. Choose the chart type, then the fields for the X axis labels, the X axis values and the Y axis values. The chart can then be saved as a picture, copied to the clipboard or printed, and the wizard shows the command line that draws the same chart in batch mode.</source>
        <comment>lbWelcomeText</comment>
        <translation>Ten kreator rysuje wykres aktywnej tabeli. Wybierz typ wykresu, a następnie pola dla etykiet osi X, wartości osi X i wartości osi Y. Wykres można potem zapisać jako obraz, skopiować do schowka lub wydrukować, a kreator pokazuje wiersz poleceń, który rysuje ten sam wykres w trybie wsadowym.</translation>
    </message>
    <message>
        <source>X axis values (integer, floating, or date-time fields):</source>
        <comment>lbX</comment>
        <translation>Wartości osi X (pola całkowite, zmiennoprzecinkowe lub data-czas):</translation>
    </message>
    <message>
        <source>X axis labels (character fields):</source>
        <comment>lbLabels</comment>
        <translation>Etykiety osi X (pola znakowe):</translation>
    </message>
    <message>
        <source>Y axis values (integer, floating or date-time fields):</source>
        <comment>lbY</comment>
        <translation>Wartości osi Y (pola całkowite, zmiennoprzecinkowe lub data-czas):</translation>
    </message>
    <message>
        <source>When the table has more records than the chart can show:</source>
        <comment>lbReduction</comment>
        <translation>Gdy tabela ma więcej rekordów, niż wykres może pokazać:</translation>
    </message>
    <message>
        <source>Points at most:</source>
        <comment>lbPoints</comment>
        <translation>Najwyżej punktów:</translation>
    </message>
    <message>
        <source>The table has %1 records; a chart shows at most %2 points.</source>
        <comment>lbRecords</comment>
        <translation>Tabela ma %1 rekordów; wykres pokazuje najwyżej %2 punktów.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>btExport</comment>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Save chart as an image file</source>
        <comment>btExport.Hint</comment>
        <translation>Zapisz wykres jako plik obrazu</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>btCopy</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy chart to clipboard</source>
        <comment>btCopy.Hint</comment>
        <translation>Kopiuj wykres do schowka</translation>
    </message>
    <message>
        <source>Command line for creating the chart in batch mode</source>
        <comment>edCommLine.Hint</comment>
        <translation>Wiersz poleceń tworzący wykres w trybie wsadowym</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <comment>lbOrientation</comment>
        <translation>Orientacja:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>rbLandscape</comment>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>rbPortrait</comment>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>btPrint</comment>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Print the chart</source>
        <comment>btPrint.Hint</comment>
        <translation>Drukuj wykres</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Chart types</source>
        <comment>IDS_1</comment>
        <translation>Typy wykresów</translation>
    </message>
    <message>
        <source>Select the chart type to be used.</source>
        <comment>IDS_2</comment>
        <translation>Wybierz typ wykresu.</translation>
    </message>
    <message>
        <source>Data source</source>
        <comment>IDS_3</comment>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <source>Select current file&apos;s fields to be used as data source.</source>
        <comment>IDS_4</comment>
        <translation>Wybierz pola bieżącego pliku, które posłużą jako źródło danych.</translation>
    </message>
    <message>
        <source>Wizard completed</source>
        <comment>IDS_5</comment>
        <translation>Kreator zakończony</translation>
    </message>
    <message>
        <source>The chart construction is completed! Resize the wizard window to fit the chart. Use the command-line provided to create this chart in a batch mode.</source>
        <comment>IDS_6</comment>
        <translation>Wykres jest gotowy! Zmień rozmiar okna kreatora, aby dopasować wykres. Użyj podanego wiersza poleceń, aby utworzyć ten wykres w trybie wsadowym.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>IDS_7</comment>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Choose the orientation of the page and print the chart.</source>
        <comment>IDS_8</comment>
        <translation>Wybierz orientację strony i wydrukuj wykres.</translation>
    </message>
    <message>
        <source>%1 records grouped into %2 points.</source>
        <comment>drawnGrouped</comment>
        <translation>%1 rekordów zgrupowano w %2 punktów.</translation>
    </message>
    <message>
        <source>%1 records sampled to %2 points.</source>
        <comment>drawnSampled</comment>
        <translation>Z %1 rekordów wybrano próbkę %2 punktów.</translation>
    </message>
    <message>
        <source>%1 records, %2 points drawn.</source>
        <comment>drawnAll</comment>
        <translation>%1 rekordów, narysowano %2 punktów.</translation>
    </message>
    <message>
        <source>Further groups are left out.</source>
        <comment>drawnOmitted</comment>
        <translation>Dalsze grupy pominięto.</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <comment>IDS_9</comment>
        <translation>Przerwane przez użytkownika</translation>
    </message>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Czy na pewno zamknąć kreatora?</translation>
    </message>
</context>
<context>
    <name>TfrmCodePage</name>
    <message>
        <source>Codepage</source>
        <comment>frmCodePage</comment>
        <translation>Strona kodowa</translation>
    </message>
    <message>
        <source>Choose the code page from the list below:</source>
        <comment>Label1</comment>
        <translation>Wybierz stronę kodową z poniższej listy:</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>cbPreview</comment>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Likeliest for the table&apos;s text: %1</source>
        <comment>lbLikely</comment>
        <translation>Najbardziej prawdopodobne dla tekstu tabeli: %1</translation>
    </message>
</context>
<context>
    <name>TfrmCompareFiles</name>
    <message>
        <source>Identical fields:</source>
        <comment>lbComm</comment>
        <translation>Identyczne pola:</translation>
    </message>
    <message>
        <source>Present in the current and missing in the second file:</source>
        <comment>lbFirst</comment>
        <translation>Obecne w bieżącym, brak w drugim pliku:</translation>
    </message>
    <message>
        <source>Present in the second and missing in the current file:</source>
        <comment>lbSecond</comment>
        <translation>Obecne w drugim, brak w bieżącym pliku:</translation>
    </message>
    <message>
        <source>&amp;Consider Field Types</source>
        <comment>cbConsiderFieldTypes</comment>
        <translation>&amp;Uwzględniaj typy pól</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Compare &quot;%1&quot; with &quot;%2&quot;</source>
        <comment>IDS_0</comment>
        <translation>Porównaj &quot;%1&quot; z &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <comment>IDS_1</comment>
        <translation>Razem: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDelDup</name>
    <message>
        <source>Searching duplicates...</source>
        <comment>IDS_9</comment>
        <translation>Wyszukiwanie duplikatów...</translation>
    </message>
    <message>
        <source>There are no duplicate records</source>
        <comment>IDS_5</comment>
        <translation>Brak zduplikowanych rekordów</translation>
    </message>
    <message>
        <source>%1 record(s) deleted</source>
        <comment>IDS_7</comment>
        <translation>Usunięto rekordów: %1</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <comment>Caption</comment>
        <translation>Usuń duplikaty</translation>
    </message>
    <message>
        <source>Check fields to search duplicates among:</source>
        <comment>Label1</comment>
        <translation>Zaznacz pola, w których szukać duplikatów:</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Keep First</source>
        <comment>rbFirst</comment>
        <translation>Zachowaj pierwszy</translation>
    </message>
    <message>
        <source>Keep Last</source>
        <comment>rbLast</comment>
        <translation>Zachowaj ostatni</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_8</comment>
        <translation>&lt;Wszystkie&gt;</translation>
    </message>
    <message>
        <source>Please select at least one field</source>
        <comment>IDS_1</comment>
        <translation>Wybierz co najmniej jedno pole</translation>
    </message>
</context>
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>Plik &quot;%1&quot; nie istnieje</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Nieprawidłowe lub brakujące parametry</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Naciśnij Enter, aby kontynuować</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>Nie znaleziono pliku &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Nie znaleziono plików</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; to nieprawidłowa strona kodowa</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>Plik CSV jest pusty!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Błąd w wierszu nr</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(ukończono %1 z %2 rekordów)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Eksport danych do &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Import danych z &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Utworzono w Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Nieprawidłowy format pliku!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>Plik mapowania &quot;%1&quot; nie zawiera definicji pól</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>https://www.quenvarl.com/</source>
        <comment>IDS_271</comment>
        <translation>https://www.quenvarl.com/</translation>
    </message>
    <message>
        <source>https://www.dorvak.com/</source>
        <comment>IDS_272</comment>
        <translation>https://www.dorvak.com/</translation>
    </message>
    <message>
        <source>https://www.dorvak.com/contact/</source>
        <comment>IDS_265</comment>
        <translation>https://www.dorvak.com/contact/</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <comment>acNew</comment>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Utwórz nowy plik *.DBF</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Otwórz plik *.DBF</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>Otwórz &amp;ponownie</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Struktura...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Zamknij &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Dołącz z...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>I&amp;mportuj z DBMS...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>Eks&amp;portuj do DBMS...</translation>
    </message>
    <message>
        <source>ANSI -&gt; UTF-8</source>
        <comment>acANSIToUTF8</comment>
        <translation>ANSI -&gt; UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 -&gt; ANSI</source>
        <comment>acUTF8ToANSI</comment>
        <translation>UTF-8 -&gt; ANSI</translation>
    </message>
    <message>
        <source>E&amp;ncrypt...</source>
        <comment>acEncrypt</comment>
        <translation>Zaszy&amp;fruj...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Odszyfruj...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>Podgląd &amp;wydruku...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Wytnij wartość zaznaczonej komórki</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Kopiuj wartość zaznaczonej komórki</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Wklej ze schowka</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>Kopiuj &amp;rekord</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Kopiuj zaznaczony rekord</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>&amp;Klonuj rekord</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Klonuj bieżący rekord</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Ustaw &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Zaznacz lub odznacz pole</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + kliknięcie tytułu pola</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Znajdź i zamień...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Przejdź do rekordu...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Przejdź do &amp;pola...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Dołącz/wstaw rekord</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Wstaw (dołącz) nowy rekord</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Usuń rekord</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Usuń rekord</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>Usuń &amp;pole</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Usuń bieżące pole</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Usuń &amp;wszystkie rekordy</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Usuń wszystkie rekordy</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>&amp;Spakuj tabelę</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Spakuj bieżącą tabelę</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>P&amp;rzywróć rekord</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Przywróć bieżący rekord</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Przywróć wszystkie</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Przywróć wszystkie rekordy</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>Panel SQL</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Oznacz kolumnę...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>&amp;Ukryj kolumnę</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Kaskadowo</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>Sąsiadująco &amp;poziomo</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>Sąsiadująco p&amp;ionowo</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Następne okno</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Poprzednie okno</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Maksymalizuj/przywróć</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Automatycznie dopasuj szerokość kolumn</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Filtruj rekordy</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Sortowanie...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>Zaawansowane &amp;statystyki</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>S&amp;tatystyki</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>Ustaw stronę &amp;kodową...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Przytnij z lewej</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Przytnij z prawej</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Przytnij z obu stron</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Wypełnij pole wartościami &amp;NULL</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Wypełnij bieżące pole wartościami NULL</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Zaznacz &amp;usunięte rekordy</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>Usuń &amp;duplikaty...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>Porówna&amp;j pliki...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Generuj skrypty SQL...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>Kreator &amp;wykresów...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Schemat bazy danych...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Pomoc...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Sprawdź &amp;aktualizacje...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>Strona domowa &amp;Quenvarl...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>Strona domowa &amp;Dorvak...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Kontakt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Zamknij wszystkie oprócz tej</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>Konwe&amp;rtuj do...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>Przytnij &amp;spacje</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Przytnij wskazane spacje w bieżącym polu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Stan aplikacji</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>Pliki DBF (*.dbf);;Pliki memo (*.fpt *.dbt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (zostanie utworzona kopia *.bak)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Być może %1 należy do bazy danych, która ogranicza do niego dostęp. Aby otworzyć plik, spróbuj skopiować go do pustego katalogu</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>Nie znaleziono pliku bazy danych &quot;%1&quot;. Usunąć łącze i zwolnić tabelę?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Brak pliku memo &quot;%1&quot;. Przekonwertować na plik bez memo?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>Plik jest uszkodzony. Spróbować go naprawić?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Spróbować naprawić?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Czy na pewno chcesz spakować tabelę?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Czy na pewno chcesz usunąć bieżący rekord?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Czy na pewno chcesz usunąć wszystkie rekordy?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Czy na pewno chcesz usunąć bieżące pole?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Czy na pewno chcesz usunąć zaznaczone pola?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Pole &quot;%1&quot; nie przyjmuje wartości NULL</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>Plik typu dBase nie przyjmuje wartości null</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Czy naprawdę chcesz wypełnić bieżące pole wartościami NULL?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Przetwarzanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>Nie można wkleić wartości NULL</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>To polecenie jest dostępne tylko dla pól tekstowych</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>Plik nie zawiera usuniętych rekordów</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Nie można wkleić danych. Sprawdź typ pola</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Oznacz kolumnę</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Nr rekordu, łączna liczba rekordów i usunięte rekordy</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Typ pola</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Strona kodowa</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Otwieranie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Save current DBF file as a copy</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Zapisz bieżący plik DBF jako kopię</translation>
    </message>
    <message>
        <source>Import from a file</source>
        <comment>acImport.Hint</comment>
        <translation>Importuj z pliku</translation>
    </message>
    <message>
        <source>Export current file</source>
        <comment>acExport.Hint</comment>
        <translation>Eksportuj bieżący plik</translation>
    </message>
    <message>
        <source>Convert current file data from ANSI to UTF-8 charset</source>
        <comment>acANSIToUTF8.Hint</comment>
        <translation>Konwertuj dane bieżącego pliku z zestawu znaków ANSI na UTF-8</translation>
    </message>
    <message>
        <source>Convert current file data from UTF-8 to ANSI charset</source>
        <comment>acUTF8ToANSI.Hint</comment>
        <translation>Konwertuj dane bieżącego pliku z zestawu znaków UTF-8 na ANSI</translation>
    </message>
    <message>
        <source>Encrypt current file</source>
        <comment>acEncrypt.Hint</comment>
        <translation>Zaszyfruj bieżący plik</translation>
    </message>
    <message>
        <source>Decrypt a file</source>
        <comment>acDecrypt.Hint</comment>
        <translation>Odszyfruj plik</translation>
    </message>
    <message>
        <source>Go to record #</source>
        <comment>acGoTo.Hint</comment>
        <translation>Przejdź do rekordu nr</translation>
    </message>
    <message>
        <source>Jump to specified field</source>
        <comment>acGoToField.Hint</comment>
        <translation>Przejdź do wskazanego pola</translation>
    </message>
    <message>
        <source>Set current file code page</source>
        <comment>acSetCP.Hint</comment>
        <translation>Ustaw stronę kodową bieżącego pliku</translation>
    </message>
    <message>
        <source>Change file data encoding </source>
        <comment>miConvertTo.Hint</comment>
        <translation>Zmień kodowanie danych pliku </translation>
    </message>
    <message>
        <source>Export</source>
        <comment>acExport.Dialog</comment>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_42</comment>
        <translation>Pliki Microsoft Excel (*.xlsx);;Pliki Microsoft Excel 2003-XP (*.xls);;Pliki HTML (*.html);;Pliki XML (*.xml);;Pliki rozdzielane przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Exporting table, please wait...</source>
        <comment>IDS_43</comment>
        <translation>Eksportowanie tabeli, proszę czekać...</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>acSaveAs.Dialog</comment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>Pliki DBF (*.dbf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Please, specify different files</source>
        <comment>IDS_49</comment>
        <translation>Wskaż różne pliki</translation>
    </message>
    <message>
        <source>Saving the file, please wait...</source>
        <comment>IDS_74</comment>
        <translation>Zapisywanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Append from</source>
        <comment>acAppendFrom.Dialog</comment>
        <translation>Dołącz z</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_70</comment>
        <translation>Pliki DBF (*.dbf)</translation>
    </message>
    <message>
        <source>No common fields</source>
        <comment>fixed</comment>
        <translation>Brak wspólnych pól</translation>
    </message>
    <message>
        <source>Added %1 record(s)</source>
        <comment>fixed</comment>
        <translation>Dodane rekordy: %1</translation>
    </message>
    <message>
        <source>Converting file, please wait...</source>
        <comment>IDS_24</comment>
        <translation>Konwertowanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Incorrect codepage</source>
        <comment>IDS_55</comment>
        <translation>Nieprawidłowa strona kodowa</translation>
    </message>
    <message>
        <source>Current file is a %1-file already</source>
        <comment>IDS_22</comment>
        <translation>Bieżący plik jest już plikiem %1</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <comment>IDS_44</comment>
        <translation>Konwersja zakończona pomyślnie!</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_31</comment>
        <translation>Pliki DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Open a file to decrypt</source>
        <comment>IDS_46</comment>
        <translation>Otwórz plik do odszyfrowania</translation>
    </message>
    <message>
        <source>Encrypting file, please wait...</source>
        <comment>IDS_32</comment>
        <translation>Szyfrowanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Decrypting file, please wait...</source>
        <comment>IDS_45</comment>
        <translation>Odszyfrowywanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>The file has been encrypted!</source>
        <comment>IDS_47</comment>
        <translation>Plik został zaszyfrowany!</translation>
    </message>
    <message>
        <source>Decryption has been completed. Open the decrypted file?</source>
        <comment>IDS_50</comment>
        <translation>Odszyfrowywanie zostało zakończone. Otworzyć odszyfrowany plik?</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_34</comment>
        <translation>Plik %1 już istnieje. Czy go zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>btStopSQL</comment>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop the statement that runs</source>
        <comment>btStopSQL.Hint</comment>
        <translation>Zatrzymaj wykonywaną instrukcję</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All files (*)</source>
        <comment>SQLFileFilter</comment>
        <translation>Pliki SQL (*.sql);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <comment>acExecuteSQL</comment>
        <translation>&amp;Wykonaj</translation>
    </message>
    <message>
        <source>Execute selected SQL text</source>
        <comment>acExecuteSQL.Hint</comment>
        <translation>Wykonaj zaznaczony tekst SQL</translation>
    </message>
    <message>
        <source>Start new SQL text</source>
        <comment>acNewSQL.Hint</comment>
        <translation>Rozpocznij nowy tekst SQL</translation>
    </message>
    <message>
        <source>Open a file with SQL text</source>
        <comment>acOpenSQL.Hint</comment>
        <translation>Otwórz plik z tekstem SQL</translation>
    </message>
    <message>
        <source>Save SQL text to another file</source>
        <comment>acSaveAsSQL.Hint</comment>
        <translation>Zapisz tekst SQL w innym pliku</translation>
    </message>
    <message>
        <source>&amp;Insert Current Filename</source>
        <comment>acInsertFilename</comment>
        <translation>&amp;Wstaw nazwę bieżącego pliku</translation>
    </message>
    <message>
        <source>Insert current file&apos;s full name to SQL Panel at the cursor position</source>
        <comment>acInsertFilename.Hint</comment>
        <translation>Wstaw pełną nazwę bieżącego pliku do panelu SQL w miejscu kursora</translation>
    </message>
    <message>
        <source>SQL &amp;Help</source>
        <comment>acSQLHelp</comment>
        <translation>Pomo&amp;c SQL</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <comment>miCloseTab</comment>
        <translation>&amp;Zamknij kartę</translation>
    </message>
    <message>
        <source>Close &amp;All Tabs</source>
        <comment>miCloseAllTabs</comment>
        <translation>Zamknij &amp;wszystkie karty</translation>
    </message>
    <message>
        <source>Close All But &amp;This</source>
        <comment>miCloseAllButThis</comment>
        <translation>Zamknij wszystkie oprócz &amp;tej</translation>
    </message>
    <message>
        <source>&amp;Tools </source>
        <comment>btSQLTools</comment>
        <translation>&amp;Narzędzia </translation>
    </message>
    <message>
        <source>Hide/show SQL Panel</source>
        <comment>acSQLPanel.Hint</comment>
        <translation>Ukryj/pokaż panel SQL</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <comment>tshMessages</comment>
        <translation>&amp;Komunikaty</translation>
    </message>
    <message>
        <source>SQL&amp;%1</source>
        <comment>tshSQL</comment>
        <translation>SQL&amp;%1</translation>
    </message>
    <message>
        <source>Open SQL File</source>
        <comment>SOpenSQLFile</comment>
        <translation>Otwórz plik SQL</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;</source>
        <comment>SCannotReadSQLFile</comment>
        <translation>Nie można odczytać &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save SQL File</source>
        <comment>SSaveSQLFile</comment>
        <translation>Zapisz plik SQL</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <comment>SCannotWriteSQLFile</comment>
        <translation>Nie można zapisać &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot put the file name &apos;%1&apos; into the statement: it holds %2</source>
        <comment>fixed</comment>
        <translation>nie można wstawić nazwy pliku &apos;%1&apos; do instrukcji: zawiera ona %2</translation>
    </message>
    <message>
        <source>Selected %1 record(s) in %2 second(s)</source>
        <comment>IDS_10</comment>
        <translation>Wybrano rekordów: %1 w czasie %2 s</translation>
    </message>
    <message>
        <source>Updated %1 record(s) in %2 second(s)</source>
        <comment>IDS_21</comment>
        <translation>Zaktualizowano rekordów: %1 w czasie %2 s</translation>
    </message>
    <message>
        <source>Altered %1 record(s) in %2 second(s)</source>
        <comment>IDS_25</comment>
        <translation>Zmieniono rekordów: %1 w czasie %2 s</translation>
    </message>
    <message>
        <source>The table was created</source>
        <comment>IDS_27</comment>
        <translation>Tabela została utworzona</translation>
    </message>
    <message>
        <source>Deleted %1 record(s) in %2 second(s)</source>
        <comment>IDS_28</comment>
        <translation>Usunięto rekordów: %1 w czasie %2 s</translation>
    </message>
    <message>
        <source>Added %1 record(s) in %2 second(s)</source>
        <comment>IDS_29</comment>
        <translation>Dodano rekordów: %1 w czasie %2 s</translation>
    </message>
    <message>
        <source>The table was packed in %1 second(s)</source>
        <comment>IDS_30</comment>
        <translation>Tabela została spakowana w czasie %1 s</translation>
    </message>
    <message>
        <source>Script executed in %1 second(s)</source>
        <comment>fixed</comment>
        <translation>Skrypt wykonano w czasie %1 s</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <comment>IDS_54</comment>
        <translation>Nieznane polecenie</translation>
    </message>
    <message>
        <source>%1 (%2 ms)</source>
        <comment>fixed</comment>
        <translation>%1 (%2 ms)</translation>
    </message>
    <message>
        <source>SQL: Empty table name in the query text</source>
        <comment>IDS_56</comment>
        <translation>SQL: Pusta nazwa tabeli w tekście zapytania</translation>
    </message>
    <message>
        <source>cannot find the table &apos;%1&apos;</source>
        <comment>fixed</comment>
        <translation>nie można znaleźć tabeli &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot use the field name &apos;%1&apos; in a statement</source>
        <comment>fixed</comment>
        <translation>nie można użyć nazwy pola &apos;%1&apos; w instrukcji</translation>
    </message>
    <message>
        <source>Please use a full file name in the query</source>
        <comment>IDS_53</comment>
        <translation>Użyj pełnej nazwy pliku w zapytaniu</translation>
    </message>
    <message>
        <source>Executing SQL query, please wait...</source>
        <comment>IDS_9</comment>
        <translation>Wykonywanie zapytania SQL, proszę czekać...</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <comment>strSCsvLine</comment>
        <translation>%1: wiersz %2: %3</translation>
    </message>
    <message>
        <source>a quoted value has no closing quote</source>
        <comment>strSCsvOpenQuote</comment>
        <translation>w wartości w cudzysłowie brakuje cudzysłowu zamykającego</translation>
    </message>
    <message>
        <source>column %1 has no field name</source>
        <comment>strSCsvNoName</comment>
        <translation>kolumna %1 nie ma nazwy pola</translation>
    </message>
    <message>
        <source>the file holds a NUL byte, so it is not a text file</source>
        <comment>strSCsvNotText</comment>
        <translation>plik zawiera bajt NUL, więc nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>more values (%1) than fields (%2)</source>
        <comment>strSCsvTooManyValues</comment>
        <translation>więcej wartości (%1) niż pól (%2)</translation>
    </message>
    <message>
        <source>%1: no field in common with %2</source>
        <comment>strSCsvNoCommonField</comment>
        <translation>%1: brak wspólnych pól z %2</translation>
    </message>
    <message>
        <source>The table was not repaired. Open it read-only, as it can be read? Nothing will be written to it.</source>
        <comment>open read-only</comment>
        <translation>Tabela nie została naprawiona. Otworzyć ją tylko do odczytu, tak jak da się ją odczytać? Nic nie zostanie w niej zapisane.</translation>
    </message>
    <message>
        <source>Show/modify file structure</source>
        <comment>acStructure.Hint</comment>
        <translation>Pokaż/zmień strukturę pliku</translation>
    </message>
    <message>
        <source>Open a DBF file to compare with</source>
        <comment>IDS_41</comment>
        <translation>Otwórz plik DBF do porównania</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>acUndo</comment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last record edit</source>
        <comment>acUndo.Hint</comment>
        <translation>Cofnij ostatnią zmianę rekordu</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>acRedo</comment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo the last undone record edit</source>
        <comment>acRedo.Hint</comment>
        <translation>Ponów ostatnio cofniętą zmianę rekordu</translation>
    </message>
    <message>
        <source>Re&amp;index Table</source>
        <comment>acReindex</comment>
        <translation>Przebuduj &amp;indeks tabeli</translation>
    </message>
    <message>
        <source>Rebuild every tag of the table&apos;s index (.cdx) from its definition</source>
        <comment>acReindex.Hint</comment>
        <translation>Przebuduj każdy znacznik indeksu tabeli (.cdx) z jego definicji</translation>
    </message>
    <message>
        <source>Index rebuilt: %1 tag(s)</source>
        <comment>reindexed</comment>
        <translation>Indeks przebudowany: %1 znacznik(ów)</translation>
    </message>
    <message>
        <source>Your Dorvak Professional version is up-to-date!</source>
        <comment>IDS_40</comment>
        <translation>Twoja wersja Dorvak Professional jest aktualna!</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <comment>UpdateCheckFailed</comment>
        <translation>Nie można sprawdzić aktualizacji: %1</translation>
    </message>
    <message>
        <source>Dorvak Professional is checking for updates...</source>
        <comment>IDS_19</comment>
        <translation>Dorvak Professional sprawdza dostępność aktualizacji...</translation>
    </message>
    <message>
        <source>Preview and print current file</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Podgląd i wydruk bieżącego pliku</translation>
    </message>
    <message>
        <source>The Chart Wizard helps you to build a chart</source>
        <comment>acChartWizard.Hint</comment>
        <translation>Kreator wykresów pomaga zbudować wykres</translation>
    </message>
    <message>
        <source>Error while data transfer:</source>
        <comment>IDS_160</comment>
        <translation>Błąd podczas przesyłania danych:</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_161</comment>
        <translation>Nie ma żadnych zgodnych nazw pól</translation>
    </message>
    <message>
        <source>Could not create new table:</source>
        <comment>IDS_228</comment>
        <translation>Nie można utworzyć nowej tabeli:</translation>
    </message>
    <message>
        <source>SQL text: </source>
        <comment>IDS_234</comment>
        <translation>Tekst SQL: </translation>
    </message>
    <message>
        <source>Error on clearing table:</source>
        <comment>IDS_229</comment>
        <translation>Błąd podczas czyszczenia tabeli:</translation>
    </message>
    <message>
        <source>Import a table from a database server</source>
        <comment>acImportFromServer.Hint</comment>
        <translation>Importuj tabelę z serwera baz danych</translation>
    </message>
    <message>
        <source>Export current file to a database server</source>
        <comment>acExportToServer.Hint</comment>
        <translation>Eksportuj bieżący plik na serwer baz danych</translation>
    </message>
    <message>
        <source>Import From Server</source>
        <comment>IDS_37</comment>
        <translation>Import z serwera</translation>
    </message>
    <message>
        <source>Select a table to be imported:</source>
        <comment>IDS_38</comment>
        <translation>Wybierz tabelę do zaimportowania:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_39</comment>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Export To Server</source>
        <comment>IDS_33</comment>
        <translation>Eksport na serwer</translation>
    </message>
    <message>
        <source>Select a table accepting the data:</source>
        <comment>IDS_35</comment>
        <translation>Wybierz tabelę, która przyjmie dane:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <comment>IDS_36</comment>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Importing table, please wait...</source>
        <comment>ImportingTable</comment>
        <translation>Importowanie tabeli, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Cancel</source>
        <comment>IDS_30</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <comment>Caption</comment>
        <translation>Znajdź i zamień</translation>
    </message>
    <message>
        <source>Find Text:</source>
        <comment>lbFind</comment>
        <translation>Szukany tekst:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <comment>lbReplace</comment>
        <translation>Zamień na:</translation>
    </message>
    <message>
        <source>Find Fields:</source>
        <comment>lbFindFields</comment>
        <translation>Pola wyszukiwania:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <comment>lbTransparency</comment>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source> &amp;Direction: </source>
        <comment>rgDirection</comment>
        <translation> &amp;Kierunek: </translation>
    </message>
    <message>
        <source>Down</source>
        <comment>rgDirection.0</comment>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>rgDirection.1</comment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>cbPartComp</comment>
        <translation>Porównanie częściowe</translation>
    </message>
    <message>
        <source>From the first record</source>
        <comment>cbFromStart</comment>
        <translation>Od pierwszego rekordu</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFind</comment>
        <translation>&amp;Znajdź następny</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>acReplace</comment>
        <translation>&amp;Zamień</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <comment>acReplaceAll</comment>
        <translation>Zamień &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_2</comment>
        <translation>&lt;Wszystkie&gt;</translation>
    </message>
    <message>
        <source>Searching &quot;%1&quot;, please wait...</source>
        <comment>IDS_21</comment>
        <translation>Wyszukiwanie &quot;%1&quot;, proszę czekać...</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <comment>IDS_16</comment>
        <translation>Wyszukiwanie anulowane</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>IDS_0</comment>
        <translation>Znaleziono</translation>
    </message>
    <message>
        <source>No match found</source>
        <comment>IDS_1</comment>
        <translation>Nie znaleziono dopasowania</translation>
    </message>
    <message>
        <source>Replaced %1 matches</source>
        <comment>IDS_3</comment>
        <translation>Zamieniono %1 dopasowań</translation>
    </message>
    <message>
        <source>Replacing, please wait...</source>
        <comment>IDS_17</comment>
        <translation>Zamienianie, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>TfrmGenerateSQL</name>
    <message>
        <source>Generate SQL Scripts</source>
        <comment>Caption</comment>
        <translation>Generuj skrypty SQL</translation>
    </message>
    <message>
        <source>SELECT clause</source>
        <comment>cbSelect</comment>
        <translation>Klauzula SELECT</translation>
    </message>
    <message>
        <source>CREATE TABLE clause</source>
        <comment>cbCreate</comment>
        <translation>Klauzula CREATE TABLE</translation>
    </message>
    <message>
        <source>INSERT INTO clause</source>
        <comment>cbInsert</comment>
        <translation>Klauzula INSERT INTO</translation>
    </message>
    <message>
        <source>S&amp;kip deleted records</source>
        <comment>cbSkipDeleted</comment>
        <translation>Pomi&amp;ń usunięte rekordy</translation>
    </message>
    <message>
        <source>Field names in [ ]</source>
        <comment>cbUseBrackets</comment>
        <translation>Nazwy pól w [ ]</translation>
    </message>
    <message>
        <source>Add GO clause</source>
        <comment>cbAddGo</comment>
        <translation>Dodaj klauzulę GO</translation>
    </message>
    <message>
        <source>s&amp;tep:</source>
        <comment>lbGoStep</comment>
        <translation>&amp;krok:</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <comment>lbSyntax</comment>
        <translation>S&amp;kładnia:</translation>
    </message>
    <message>
        <source>&amp;Datetime format:</source>
        <comment>lbDateFormat</comment>
        <translation>Format &amp;daty i czasu:</translation>
    </message>
    <message>
        <source>&amp;File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>&amp;Kodowanie pliku:</translation>
    </message>
    <message>
        <source>Character field &amp;quotes:</source>
        <comment>lbQuotes</comment>
        <translation>&amp;Cudzysłowy pól znakowych:</translation>
    </message>
    <message>
        <source>Trim trailing spaces</source>
        <comment>cbTrimSpaces</comment>
        <translation>Usuń końcowe spacje</translation>
    </message>
    <message>
        <source>Replace True/False with 1/0</source>
        <comment>cbReplaceBool</comment>
        <translation>Zamień True/False na 1/0</translation>
    </message>
    <message>
        <source>Replace CR/LF with </source>
        <comment>IDS_1</comment>
        <translation>Zamień CR/LF na </translation>
    </message>
    <message>
        <source>Insert into defined fields (comma sep.):</source>
        <comment>cbDefinedFields</comment>
        <translation>Wstaw do podanych pól (oddzielone przecinkami):</translation>
    </message>
    <message>
        <source>Names of the fields (comma separated) into which the values are inserted</source>
        <comment>cbDefinedFields.Hint</comment>
        <translation>Nazwy pól (oddzielone przecinkami), do których wstawiane są wartości</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>btSave</comment>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>-- and so on...</source>
        <comment>IDS_24</comment>
        <translation>-- i tak dalej...</translation>
    </message>
    <message>
        <source>Changes you&apos;ve made to SQL script text will be lost on re-generation. Proceed?</source>
        <comment>IDS_3</comment>
        <translation>Zmiany wprowadzone w skrypcie SQL zostaną utracone przy ponownym generowaniu. Kontynuować?</translation>
    </message>
    <message>
        <source>SQL Query Files (*.sql)</source>
        <comment>IDS_0</comment>
        <translation>Pliki zapytań SQL (*.sql)</translation>
    </message>
</context>
<context>
    <name>TfrmGoTo</name>
    <message>
        <source>Please input valid integer record number value</source>
        <comment>IDS_0</comment>
        <translation>Wprowadź prawidłowy numer rekordu (liczbę całkowitą)</translation>
    </message>
    <message>
        <source>Record Number</source>
        <comment>frmGoTo</comment>
        <translation>Numer rekordu</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <comment>btGo</comment>
        <translation>&amp;Przejdź</translation>
    </message>
</context>
<context>
    <name>TfrmGoToField</name>
    <message>
        <source>Go to Field</source>
        <comment>frmGoToField</comment>
        <translation>Przejdź do pola</translation>
    </message>
    <message>
        <source>Please type the field name you need to jump to:</source>
        <comment>Label1</comment>
        <translation>Wpisz nazwę pola, do którego chcesz przejść:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btGo</comment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Dorvak Professional Help</source>
        <comment>Caption</comment>
        <translation>Pomoc programu Dorvak Professional</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>btBack</comment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <comment>btContents</comment>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>TfrmImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <comment>Caption</comment>
        <translation>Kreator importu</translation>
    </message>
    <message>
        <source>Welcome to Import Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Witamy w kreatorze importu!</translation>
    </message>
    <message>
        <source>This wizard will help you to import data into new or existing DBF file. At the next pages of the wizard please specify some import options. At the end you&apos;ll be given a command-line that can be used in batch importing.

Please select source and destination files, then click &amp;Next button to continue.</source>
        <comment>lbGreeting</comment>
        <translation>Ten kreator pomoże zaimportować dane do nowego lub istniejącego pliku DBF. Na kolejnych stronach kreatora podaj opcje importu. Na końcu otrzymasz wiersz poleceń, którego można użyć do importu wsadowego.

Wybierz plik źródłowy i docelowy, a następnie kliknij &amp;Dalej, aby kontynuować.</translation>
    </message>
    <message>
        <source>Input file:</source>
        <comment>lbOpen</comment>
        <translation>Plik wejściowy:</translation>
    </message>
    <message>
        <source>Output file:</source>
        <comment>lbSave</comment>
        <translation>Plik wyjściowy:</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>lbOptions</comment>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>1st row contains field names</source>
        <comment>cb1row</comment>
        <translation>1. wiersz zawiera nazwy pól</translation>
    </message>
    <message>
        <source>2nd row contains field types</source>
        <comment>cb2row</comment>
        <translation>2. wiersz zawiera typy pól</translation>
    </message>
    <message>
        <source>Start from row#</source>
        <comment>lbStartRow</comment>
        <translation>Zacznij od wiersza nr</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Kodowanie pliku:</translation>
    </message>
    <message>
        <source>Field types of the new table (inferred from the data; you may change them):</source>
        <comment>lbTypes</comment>
        <translation>Typy pól nowej tabeli (ustalone na podstawie danych; można je zmienić):</translation>
    </message>
    <message>
        <source>Field</source>
        <comment>grTypes.Field</comment>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>grTypes.Type</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Preview (top %1 rows):</source>
        <comment>IDS_17</comment>
        <translation>Podgląd (pierwsze %1 wierszy):</translation>
    </message>
    <message>
        <source>Import with a map file (element paths to fields)</source>
        <comment>cbUseMap</comment>
        <translation>Importuj z plikiem mapy (ścieżki elementów do pól)</translation>
    </message>
    <message>
        <source>Map file:</source>
        <comment>lbMap</comment>
        <translation>Plik mapy:</translation>
    </message>
    <message>
        <source>Map paths include attributes</source>
        <comment>cbAttributes</comment>
        <translation>Ścieżki mapy zawierają atrybuty</translation>
    </message>
    <message>
        <source>Command line for the current import process:</source>
        <comment>lbCommLine</comment>
        <translation>Wiersz poleceń dla bieżącego importu:</translation>
    </message>
    <message>
        <source>Command line for using in batch import</source>
        <comment>edCommLine.Hint</comment>
        <translation>Wiersz poleceń do importu wsadowego</translation>
    </message>
    <message>
        <source>&amp;Open result file after import completion</source>
        <comment>cbOpenDestFile</comment>
        <translation>&amp;Otwórz plik wynikowy po zakończeniu importu</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_4</comment>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_3</comment>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>Please specify input file name</source>
        <comment>IDS_1</comment>
        <translation>Podaj nazwę pliku wejściowego</translation>
    </message>
    <message>
        <source>Please specify output file name</source>
        <comment>IDS_6</comment>
        <translation>Podaj nazwę pliku wyjściowego</translation>
    </message>
    <message>
        <source>The input and output files must be different files</source>
        <comment>strSameFiles</comment>
        <translation>Plik wejściowy i wyjściowy muszą być różnymi plikami</translation>
    </message>
    <message>
        <source>XML info</source>
        <comment>IDS_19</comment>
        <translation>Informacje XML</translation>
    </message>
    <message>
        <source>Ready to import from XML</source>
        <comment>IDS_7</comment>
        <translation>Gotowe do importu z XML</translation>
    </message>
    <message>
        <source>Please specify how the XML file is to be read</source>
        <comment>IDS_20</comment>
        <translation>Określ, jak odczytać plik XML</translation>
    </message>
    <message>
        <source>Click &amp;Import button in order to start importing</source>
        <comment>IDS_8</comment>
        <translation>Kliknij &amp;Importuj, aby rozpocząć import</translation>
    </message>
    <message>
        <source>CSV info</source>
        <comment>IDS_9</comment>
        <translation>Informacje CSV</translation>
    </message>
    <message>
        <source>Ready to import from CSV</source>
        <comment>IDS_11</comment>
        <translation>Gotowe do importu z CSV</translation>
    </message>
    <message>
        <source>Please specify CSV file options to be used while import</source>
        <comment>IDS_10</comment>
        <translation>Podaj opcje pliku CSV używane podczas importu</translation>
    </message>
    <message>
        <source>Please specify the map file</source>
        <comment>IDS_21</comment>
        <translation>Podaj plik mapy</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_18</comment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Select a file to import from</source>
        <comment>IDS_15</comment>
        <translation>Wybierz plik do importu</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;Comma Separated Files (*.csv);;All Files (*)</source>
        <comment>IDS_67</comment>
        <translation>Pliki XML (*.xml);;Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select a file to import to</source>
        <comment>IDS_16</comment>
        <translation>Wybierz plik docelowy importu</translation>
    </message>
    <message>
        <source>Select a map file</source>
        <comment>IDS_22</comment>
        <translation>Wybierz plik mapy</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Wczytywanie pliku, proszę czekać...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Wersja %1 (kompilacja %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMemoFieldValue</name>
    <message>
        <source>(Ctrl+S to save and close, Esc to cancel)</source>
        <comment>lbHint</comment>
        <translation>(Ctrl+S – zapisz i zamknij, Esc – anuluj)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>acSave</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>acClose</comment>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>General</source>
        <comment>btGeneral</comment>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>btAppearance</comment>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>SQL</source>
        <comment>btSQL</comment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Exit Hotkey</source>
        <comment>gbExitHotkey</comment>
        <translation>Klawisz wyjścia</translation>
    </message>
    <message>
        <source>Exit on &amp;Escape</source>
        <comment>cbExEsc</comment>
        <translation>Zamknij klawiszem &amp;Esc</translation>
    </message>
    <message>
        <source>Associate to *.DBF files</source>
        <comment>gbAssociate</comment>
        <translation>Skojarz z plikami *.DBF</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <comment>btAss</comment>
        <translation>&amp;Skojarz</translation>
    </message>
    <message>
        <source>Packing and Deleting</source>
        <comment>gbPacking</comment>
        <translation>Pakowanie i usuwanie</translation>
    </message>
    <message>
        <source>&amp;Pack Immediately</source>
        <comment>cbPackImm</comment>
        <translation>&amp;Pakuj natychmiast</translation>
    </message>
    <message>
        <source>Do not confirm on &amp;delete and pack</source>
        <comment>cbNotConfDel</comment>
        <translation>Nie potwierdzaj &amp;usuwania i pakowania</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>gbFiles</comment>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>&amp;Create backup (*.BAK) files</source>
        <comment>cbCreateBackups</comment>
        <translation>&amp;Twórz pliki kopii zapasowych (*.BAK)</translation>
    </message>
    <message>
        <source>&amp;Open new files in existing instance</source>
        <comment>cbOpenInExistInst</comment>
        <translation>Otwieraj nowe pliki w &amp;działającej instancji</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>gbLanguage</comment>
        <translation>Język</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>gbUpdate</comment>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Check for updates every </source>
        <comment>cbCheckUpdatesEvery</comment>
        <translation>Sprawdzaj aktualizacje co </translation>
    </message>
    <message>
        <source>days</source>
        <comment>lbDays</comment>
        <translation>dni</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <comment>gbGridFont</comment>
        <translation>Czcionka siatki</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btFont</comment>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source>Grid Colors</source>
        <comment>gbGridColors</comment>
        <translation>Kolory siatki</translation>
    </message>
    <message>
        <source>&amp;Odd Rows:</source>
        <comment>lbOdd</comment>
        <translation>Wiersze &amp;nieparzyste:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btOdd</comment>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source>&amp;Even Rows:</source>
        <comment>lbEven</comment>
        <translation>Wiersze &amp;parzyste:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btEven</comment>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source>Table Tabs</source>
        <comment>gbTableTabs</comment>
        <translation>Karty tabel</translation>
    </message>
    <message>
        <source>File name at &amp;tab title contains path</source>
        <comment>cbTabTitleContainsPath</comment>
        <translation>Nazwa pliku w tytule &amp;karty zawiera ścieżkę</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>gbTheme</comment>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <comment>cbTheme.Items0</comment>
        <translation>Standardowy Windows</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>cbTheme.Items1</comment>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>btResetAppearance</comment>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset appearance settings</source>
        <comment>btResetAppearance.Hint</comment>
        <translation>Resetuj ustawienia wyglądu</translation>
    </message>
    <message>
        <source>SQL Panel Location</source>
        <comment>gbSQLPanelLocation</comment>
        <translation>Położenie panelu SQL</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>rbTop</comment>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>rbBot</comment>
        <translation>Dół</translation>
    </message>
    <message>
        <source>SQL Text</source>
        <comment>gbSQLText</comment>
        <translation>Tekst SQL</translation>
    </message>
    <message>
        <source>Add structure changes as queries to SQL Panel</source>
        <comment>cbAddQueries</comment>
        <translation>Dodawaj zmiany struktury jako zapytania do panelu SQL</translation>
    </message>
    <message>
        <source>Automatically open DBF files participated in SQL queries</source>
        <comment>cbAutoOpenQueryFiles</comment>
        <translation>Automatycznie otwieraj pliki DBF używane w zapytaniach SQL</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>%1 %2pt</source>
        <comment>lbFont</comment>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Please restart the application</source>
        <comment>cbTheme.Restart</comment>
        <translation type="vanished">Uruchom ponownie aplikację</translation>
    </message>
    <message>
        <source>Could not save the settings</source>
        <comment>btOK.SaveError</comment>
        <translation>Nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>Could not create file associations. Administrator privileges required</source>
        <comment>IDS_3</comment>
        <translation>Nie można utworzyć skojarzeń plików. Wymagane są uprawnienia administratora</translation>
    </message>
    <message>
        <source>System</source>
        <comment>cbTheme.Items2</comment>
        <translation>Systemowy</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Encrypt/Decrypt File</source>
        <comment>Caption</comment>
        <translation>Szyfrowanie/odszyfrowywanie pliku</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <comment>lbPassword</comment>
        <translation>Wprowadź hasło:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <comment>lbConfirm</comment>
        <translation>Potwierdź hasło:</translation>
    </message>
    <message>
        <source>Show password</source>
        <comment>cbShowPassword</comment>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Password is case sensitive!</source>
        <comment>lbCaseSensitive</comment>
        <translation>W haśle rozróżniana jest wielkość liter!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmPrintPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <comment>IDS_0</comment>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>Caption</comment>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>tbPrint</comment>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <comment>tbPdf</comment>
        <translation>Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>tbFirst</comment>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>tbPrior</comment>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>tbNext</comment>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>tbLast</comment>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Vertical page orientation</source>
        <comment>tbVert</comment>
        <translation>Orientacja pionowa</translation>
    </message>
    <message>
        <source>Horizontal page orientation</source>
        <comment>tbHor</comment>
        <translation>Orientacja pozioma</translation>
    </message>
    <message>
        <source>Apply row colors while printing</source>
        <comment>tbColorRows</comment>
        <translation>Stosuj kolory wierszy podczas drukowania</translation>
    </message>
    <message>
        <source>Whole page</source>
        <comment>cbZoom</comment>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>cbZoom.Hint</comment>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <comment>IDS_2</comment>
        <translation>Drukowanie strony %1 z %2</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>IDS_1</comment>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmServerConn</name>
    <message>
        <source>Please specify the connection string to connect to a server:</source>
        <comment>Label1</comment>
        <translation>Podaj ciąg połączenia z serwerem:</translation>
    </message>
    <message>
        <source>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</source>
        <comment>cbConnStr.Hint</comment>
        <translation>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</translation>
    </message>
    <message>
        <source>&amp;Build...</source>
        <comment>btBuild</comment>
        <translation>&amp;Utwórz...</translation>
    </message>
    <message>
        <source>Build a connection string from its parts</source>
        <comment>btBuild.Hint</comment>
        <translation>Utwórz ciąg połączenia z jego części</translation>
    </message>
    <message>
        <source>Choose ODBC Data Source...</source>
        <comment>udl1</comment>
        <translation>Wybierz źródło danych ODBC...</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <comment>btConnect</comment>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>lbPassword</comment>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Used instead of a password in the connection string; never stored in a file</source>
        <comment>edPassword.Hint</comment>
        <translation>Używane zamiast hasła z ciągu połączenia; nigdy nie jest zapisywane w pliku</translation>
    </message>
    <message>
        <source>&amp;Keep in the desktop&apos;s password store</source>
        <comment>cbSavePassword</comment>
        <translation>&amp;Zachowaj w magazynie haseł pulpitu</translation>
    </message>
    <message>
        <source>&amp;DBMS:</source>
        <comment>lbDBMS</comment>
        <translation>&amp;SZBD:</translation>
    </message>
    <message>
        <source>Use double &amp;quotes in table names</source>
        <comment>cbQuote</comment>
        <translation>Podwójne &amp;cudzysłowy w nazwach tabel</translation>
    </message>
    <message>
        <source>&amp;Empty destination table</source>
        <comment>cbEmptyTable</comment>
        <translation>&amp;Opróżnij tabelę docelową</translation>
    </message>
    <message>
        <source>Delete all records from the destination table before the export or import</source>
        <comment>cbEmptyTable.Hint</comment>
        <translation>Usuń wszystkie rekordy tabeli docelowej przed eksportem lub importem</translation>
    </message>
    <message>
        <source>&amp;Show system tables</source>
        <comment>cbSysTables</comment>
        <translation>&amp;Pokaż tabele systemowe</translation>
    </message>
    <message>
        <source>&amp;Omit deleted records</source>
        <comment>cbOmitDeleted</comment>
        <translation>&amp;Pomiń usunięte rekordy</translation>
    </message>
    <message>
        <source>Enclose field names in:</source>
        <comment>lbQuotes</comment>
        <translation>Ujmij nazwy pól w:</translation>
    </message>
    <message>
        <source>S&amp;erver-side cursor</source>
        <comment>cbServerSideCursor</comment>
        <translation>Kursor po stronie s&amp;erwera</translation>
    </message>
    <message>
        <source>Client-side (by default) or server-side cursor location</source>
        <comment>cbServerSideCursor.Hint</comment>
        <translation>Kursor po stronie klienta (domyślnie) lub serwera</translation>
    </message>
    <message>
        <source>Destination DBF file name:</source>
        <comment>lbDstFilename</comment>
        <translation>Nazwa docelowego pliku DBF:</translation>
    </message>
    <message>
        <source>Table Preview:</source>
        <comment>lbPreview</comment>
        <translation>Podgląd tabeli:</translation>
    </message>
    <message>
        <source>Common fields</source>
        <comment>lbFields.Hint</comment>
        <translation>Wspólne pola</translation>
    </message>
    <message>
        <source>Command line for using in batch data transfer</source>
        <comment>edCommLine.Hint</comment>
        <translation>Wiersz poleceń do wsadowego przesyłania danych</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>btStart</comment>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>IDS_1</comment>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Connected!</source>
        <comment>IDS_3</comment>
        <translation>Połączono!</translation>
    </message>
    <message>
        <source>Empty connection string is not allowed!</source>
        <comment>IDS_2</comment>
        <translation>Pusty ciąg połączenia jest niedozwolony!</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store: %1</source>
        <comment>IDS_12</comment>
        <translation>Nie udało się zachować hasła w magazynie haseł pulpitu: %1</translation>
    </message>
    <message>
        <source>&lt;Create new table...&gt;</source>
        <comment>IDS_5</comment>
        <translation>&lt;Utwórz nową tabelę...&gt;</translation>
    </message>
    <message>
        <source>Table Preview (%1 records):</source>
        <comment>IDS_4</comment>
        <translation>Podgląd tabeli (rekordów: %1):</translation>
    </message>
    <message>
        <source>New table named &quot;%1&quot; will be created. If the table already exists, it will be overwritten.</source>
        <comment>IDS_6</comment>
        <translation>Zostanie utworzona nowa tabela o nazwie &quot;%1&quot;. Jeśli tabela już istnieje, zostanie zastąpiona.</translation>
    </message>
    <message>
        <source>%1 of %2 server table field names are equal to DBF file field names%3</source>
        <comment>IDS_7</comment>
        <translation>%1 z %2 nazw pól tabeli serwera jest zgodnych z nazwami pól pliku DBF%3</translation>
    </message>
    <message>
        <source>Missing fields (%1): %2</source>
        <comment>IDS_9</comment>
        <translation>Brakujące pola (%1): %2</translation>
    </message>
    <message>
        <source>&lt;database table&gt;</source>
        <comment>IDS_10</comment>
        <translation>&lt;tabela bazy danych&gt;</translation>
    </message>
    <message>
        <source>&lt;connection string&gt;</source>
        <comment>IDS_11</comment>
        <translation>&lt;ciąg połączenia&gt;</translation>
    </message>
    <message>
        <source>No connection available</source>
        <comment>IDS_13</comment>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <comment>IDS_14</comment>
        <translation>Wybierz tabelę</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_15</comment>
        <translation>Nie ma żadnych zgodnych nazw pól</translation>
    </message>
    <message>
        <source>Please select a DBMS to be used</source>
        <comment>IDS_16</comment>
        <translation>Wybierz używany SZBD</translation>
    </message>
    <message>
        <source>Please specify a destination DBF file</source>
        <comment>IDS_17</comment>
        <translation>Podaj docelowy plik DBF</translation>
    </message>
    <message>
        <source>Build Connection String</source>
        <comment>Build.Caption</comment>
        <translation>Utwórz ciąg połączenia</translation>
    </message>
    <message>
        <source>SQLite file (a new file is made when missing)</source>
        <comment>Build.Sqlite</comment>
        <translation>Plik SQLite (tworzony, gdy go brak)</translation>
    </message>
    <message>
        <source>ODBC data source</source>
        <comment>Build.Odbc</comment>
        <translation>Źródło danych ODBC</translation>
    </message>
    <message>
        <source>default</source>
        <comment>Build.DefaultPort</comment>
        <translation>domyślny</translation>
    </message>
    <message>
        <source>Kind:</source>
        <comment>Build.Kind</comment>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>Host:</source>
        <comment>Build.Host</comment>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Build.Port</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Database:</source>
        <comment>Build.Database</comment>
        <translation>Baza danych:</translation>
    </message>
    <message>
        <source>User:</source>
        <comment>Build.User</comment>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>No ODBC data source is defined (odbcinst -q -s lists none).</source>
        <comment>IDS_18</comment>
        <translation>Nie zdefiniowano żadnego źródła danych ODBC (odbcinst -q -s nie zwraca żadnego).</translation>
    </message>
    <message>
        <source>ODBC data source:</source>
        <comment>IDS_19</comment>
        <translation>Źródło danych ODBC:</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>Pliki DBF (*.dbf);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>TfrmSort</name>
    <message>
        <source>Sorting</source>
        <comment>Caption</comment>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>Press Ctrl+Right/Ctrl+Left (or click the proper speedbutton) to include/exclude the field from the sort order. Then choose the sort directions.</source>
        <comment>Label1</comment>
        <translation>Naciśnij Ctrl+Prawo/Ctrl+Lewo (lub kliknij odpowiedni przycisk), aby dołączyć pole do kolejności sortowania lub je z niej usunąć. Następnie wybierz kierunki sortowania.</translation>
    </message>
    <message>
        <source>All Fields</source>
        <comment>IDS_22</comment>
        <translation>Wszystkie pola</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_24</comment>
        <translation>Nazwa pola</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>IDS_25</comment>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Move current field to the sort list</source>
        <comment>acRight.Hint</comment>
        <translation>Przenieś bieżące pole na listę sortowania</translation>
    </message>
    <message>
        <source>Remove current field from the sort list</source>
        <comment>acLeft.Hint</comment>
        <translation>Usuń bieżące pole z listy sortowania</translation>
    </message>
    <message>
        <source>Keep the unsorted table as a *.bak-copy</source>
        <comment>cbBackup</comment>
        <translation>Zachowaj nieposortowaną tabelę jako kopię *.bak</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>btOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>btCancel</comment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Please wait...</source>
        <comment>Caption</comment>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btAbort</comment>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TfrmStat</name>
    <message>
        <source>Counting statistics</source>
        <comment>IDS_8</comment>
        <translation>Obliczanie statystyk</translation>
    </message>
    <message>
        <source>Advanced Statistics</source>
        <comment>Caption</comment>
        <translation>Statystyki zaawansowane</translation>
    </message>
    <message>
        <source>Press Enter or double click cell to count statistics:</source>
        <comment>Label1</comment>
        <translation>Naciśnij Enter lub kliknij dwukrotnie komórkę, aby obliczyć statystykę:</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_1</comment>
        <translation>Nazwa pola</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>IDS_2</comment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>IDS_3</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>IDS_4</comment>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>IDS_5</comment>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Distinct</source>
        <comment>IDS_6</comment>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>acCopy</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Export statistics</source>
        <comment>acExport.Hint</comment>
        <translation>Eksportuj statystyki</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_9</comment>
        <translation>Pliki Microsoft Excel (*.xlsx);;Pliki Microsoft Excel 2003-XP (*.xls);;Pliki HTML (*.html);;Pliki XML (*.xml);;Pliki rozdzielane przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_10</comment>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_11</comment>
        <translation>Wpisz separator, który zostanie użyty:</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>Podgląd &amp;wydruku...</translation>
    </message>
    <message>
        <source>Preview and print statistics</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Podgląd i wydruk statystyk</translation>
    </message>
    <message>
        <source>Statistics of &quot;%1&quot;</source>
        <comment>IDS_0</comment>
        <translation>Statystyki pliku &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TfrmStruct</name>
    <message>
        <source>%1 values do not fit the new definition: OK will fail</source>
        <comment>PreviewMisfits</comment>
        <translation>%1 wartości nie mieści się w nowej definicji: OK się nie powiedzie</translation>
    </message>
    <message>
        <source>%1 of %2 values will be cut to %3 characters</source>
        <comment>PreviewCut</comment>
        <translation>%1 z %2 wartości zostanie obciętych do %3 znaków</translation>
    </message>
    <message>
        <source>%1 of %2 values will become blank</source>
        <comment>PreviewBlank</comment>
        <translation>%1 z %2 wartości stanie się pustych</translation>
    </message>
    <message>
        <source>%1 of %2 values will become NULL</source>
        <comment>PreviewNull</comment>
        <translation>%1 z %2 wartości stanie się NULL</translation>
    </message>
    <message>
        <source>Empty field name is not allowed</source>
        <comment>IDS_9</comment>
        <translation>Pusta nazwa pola jest niedozwolona</translation>
    </message>
    <message>
        <source>Number as field name is not allowed</source>
        <comment>IDS_10</comment>
        <translation>Liczba jako nazwa pola jest niedozwolona</translation>
    </message>
    <message>
        <source>Field name must begins with letter or underscore</source>
        <comment>IDS_11</comment>
        <translation>Nazwa pola musi zaczynać się od litery lub podkreślenia</translation>
    </message>
    <message>
        <source>Field name &quot;%1&quot; is not valid: use up to 10 letters, digits or underscores</source>
        <comment>FieldNameInvalid</comment>
        <translation>Nazwa pola &quot;%1&quot; jest nieprawidłowa: użyj najwyżej 10 liter, cyfr lub podkreśleń</translation>
    </message>
    <message>
        <source>There is a field named &quot;%1&quot; already</source>
        <comment>FieldNameTaken</comment>
        <translation>Pole o nazwie &quot;%1&quot; już istnieje</translation>
    </message>
    <message>
        <source>File Structure</source>
        <comment>Caption</comment>
        <translation>Struktura pliku</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <comment>lbFileName</comment>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>btBrowse.Hint</comment>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <comment>lbFileType</comment>
        <translation>&amp;Typ pliku:</translation>
    </message>
    <message>
        <source>&amp;Code page:</source>
        <comment>lbCodePage</comment>
        <translation>&amp;Strona kodowa:</translation>
    </message>
    <message>
        <source>Append/Insert Field</source>
        <comment>acAppIns</comment>
        <translation>Dołącz/wstaw pole</translation>
    </message>
    <message>
        <source>Append New Field</source>
        <comment>acAppIns.Hint</comment>
        <translation>Dołącz nowe pole</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <comment>acDelete</comment>
        <translation>Usuń pole</translation>
    </message>
    <message>
        <source>Move Field Up (Shift+Up)</source>
        <comment>acUp</comment>
        <translation>Przesuń pole w górę (Shift+Góra)</translation>
    </message>
    <message>
        <source>Move Field Down (Shift+Down)</source>
        <comment>acDown</comment>
        <translation>Przesuń pole w dół (Shift+Dół)</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <comment>acUndo</comment>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Export Structure...</source>
        <comment>acExport</comment>
        <translation>Eksportuj strukturę...</translation>
    </message>
    <message>
        <source>Autoincrement:</source>
        <comment>lbAutoinc</comment>
        <translation>Autoinkrementacja:</translation>
    </message>
    <message>
        <source>Next Value</source>
        <comment>lbNextValue</comment>
        <translation>Następna wartość</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>lbStep</comment>
        <translation>Krok</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <comment>btOK.Hint</comment>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <comment>btCancel.Hint</comment>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source> Fields (%1 of %2) </source>
        <comment>IDS_12</comment>
        <translation> Pola (%1 z %2) </translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_4</comment>
        <translation>Pliki DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Microsoft Excel 2007+ Files (*.xlsx);;Microsoft Excel Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv);;DBF Files (*.dbf)</source>
        <comment>IDS_13</comment>
        <translation>Pliki Microsoft Excel 2007+ (*.xlsx);;Pliki Microsoft Excel (*.xls);;Pliki HTML (*.html);;Pliki XML (*.xml);;Pliki rozdzielane przecinkami (*.csv);;Pliki DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_14</comment>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_16</comment>
        <translation>Wpisz separator, który zostanie użyty:</translation>
    </message>
    <message>
        <source>Please type file name</source>
        <comment>IDS_0</comment>
        <translation>Wpisz nazwę pliku</translation>
    </message>
    <message>
        <source>Please type the full file name (including path)</source>
        <comment>IDS_5</comment>
        <translation>Wpisz pełną nazwę pliku (ze ścieżką)</translation>
    </message>
    <message>
        <source>Please specify at least one field</source>
        <comment>IDS_1</comment>
        <translation>Określ co najmniej jedno pole</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_2</comment>
        <translation>Plik %1 już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>The table was not created: %1</source>
        <comment>CreateFailed</comment>
        <translation>Tabela nie została utworzona: %1</translation>
    </message>
    <message>
        <source>The statement that failed:
%1</source>
        <comment>FailedStatement</comment>
        <translation>Instrukcja, która się nie powiodła:
%1</translation>
    </message>
    <message>
        <source>File structure changing. Please wait...</source>
        <comment>IDS_3</comment>
        <translation>Zmiana struktury pliku. Proszę czekać...</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_6</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>The structure was not changed: %1</source>
        <comment>ApplyFailed</comment>
        <translation>Struktura nie została zmieniona: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>DBG.Name</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>DBG.Type</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Width</source>
        <comment>DBG.Width</comment>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Decimal</source>
        <comment>DBG.Decimal</comment>
        <translation>Miejsca dziesiętne</translation>
    </message>
    <message>
        <source>NULL</source>
        <comment>DBG.NULL</comment>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Incorrect field type</source>
        <comment>IDS_41</comment>
        <translation>Nieprawidłowy typ pola</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Nie można edytować wartości pola. Sprawdź dane i typ pola. Błąd:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Filtr:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Porównanie częściowe</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Rekord %1 z %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Usun.: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Pole %1 z %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Zaznaczone: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Ukryte: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Oznaczone: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (zostanie utworzona kopia *.bak)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>Plik zostanie trwale posortowany%1. Kontynuować?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>Brak pliku &quot;%1&quot;. Nie można odczytać/zapisać danych BLOB.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation type="vanished">Nie można zapisać rekordu. Zamknąć tabelę i utracić zmianę?</translation>
    </message>
    <message>
        <source>(memo file missing)</source>
        <comment>memo file missing</comment>
        <translation>(brak pliku memo)</translation>
    </message>
    <message>
        <source>Sorting, please wait...</source>
        <comment>IDS_2</comment>
        <translation>Sortowanie, proszę czekać...</translation>
    </message>
    <message>
        <source>The table was not sorted: %1</source>
        <comment>IDS_8</comment>
        <translation>Tabela nie została posortowana: %1</translation>
    </message>
    <message>
        <source>Save the changes to the current record of %1?</source>
        <comment>fixed</comment>
        <translation>Zapisać zmiany bieżącego rekordu pliku %1?</translation>
    </message>
    <message>
        <source>This change would leave the table&apos;s index out of date:
%1

Change the table anyway and mark the index as needing REINDEX?</source>
        <comment>index cannot be kept</comment>
        <translation>Ta zmiana pozostawiłaby indeks tabeli nieaktualny:
%1

Mimo to zmienić tabelę i oznaczyć indeks jako wymagający REINDEX?</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>The new version has been downloaded and its signature checked. Install it now?</source>
        <comment>IDS_3</comment>
        <translation>Nowa wersja została pobrana, a jej podpis sprawdzony. Zainstalować ją teraz?</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Caption</comment>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Current version: %1. The new version is available now:</source>
        <comment>IDS_2</comment>
        <translation>Bieżąca wersja: %1. Nowa wersja jest już dostępna:</translation>
    </message>
    <message>
        <source>Full Changelog</source>
        <comment>lbVerHistory</comment>
        <translation>Pełna historia zmian</translation>
    </message>
    <message>
        <source>Click Update button to download and install it. Note, the application will be closed.</source>
        <comment>lbNote</comment>
        <translation>Kliknij przycisk Aktualizuj, aby ją pobrać i zainstalować. Uwaga: aplikacja zostanie zamknięta.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <comment>btUpdate</comment>
        <translation>&amp;Aktualizuj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The installer could not be started; the package is saved as &quot;%1&quot;</source>
        <comment>IDS_5</comment>
        <translation>Nie można uruchomić instalatora; pakiet zapisano jako &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <comment>IDS_4</comment>
        <translation>Nie można pobrać aktualizacji: %1</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Czy na pewno zamknąć kreator?</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>btHelp</comment>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
</TS>
