<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <comment>Caption</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <comment>lbHomePage</comment>
        <translation>Sito web:</translation>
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
        <translation>Tutti i formati supportati (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|Immagine GIF (*.gif)|*.gif|File immagine JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmap (*.bmp)|*.bmp|Icone (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <comment>acLoad</comment>
        <translation>Car&amp;ica...</translation>
    </message>
    <message>
        <source>Load new image from a file</source>
        <comment>acLoad.Hint</comment>
        <translation>Carica una nuova immagine da un file</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <comment>acSaveAs</comment>
        <translation>Salva co&amp;n nome...</translation>
    </message>
    <message>
        <source>Save the image to a file</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Salva l&apos;immagine in un file</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <comment>acCopy.Hint</comment>
        <translation>Copia l&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <comment>acClear</comment>
        <translation>Ca&amp;ncella</translation>
    </message>
    <message>
        <source>Clear image</source>
        <comment>acClear.Hint</comment>
        <translation>Cancella l&apos;immagine</translation>
    </message>
    <message>
        <source>Ac&amp;tual Size</source>
        <comment>acActualSize</comment>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>Fit window to image actual size</source>
        <comment>acActualSize.Hint</comment>
        <translation>Adatta la finestra alle dimensioni reali dell&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>Button1</comment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save BLOB field changes</source>
        <comment>Button1.Hint</comment>
        <translation>Salva le modifiche al campo BLOB</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <comment>Button2.Hint</comment>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>&lt;EMPTY&gt;</source>
        <comment>IDS_0</comment>
        <translation>&lt;VUOTO&gt;</translation>
    </message>
    <message>
        <source>Could not load a picture from &quot;%1&quot;</source>
        <comment>acLoad.Error</comment>
        <translation>Impossibile caricare un&apos;immagine da &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Do you want to replace it?</source>
        <comment>acSaveAs.Replace</comment>
        <translation>Il file &quot;%1&quot; esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Could not save the picture to &quot;%1&quot;</source>
        <comment>acSaveAs.Error</comment>
        <translation>Impossibile salvare l&apos;immagine in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not save the data</source>
        <comment>IDS_1</comment>
        <translation>Impossibile salvare i dati</translation>
    </message>
    <message>
        <source>The picture takes %1 bytes; field %2 holds no more than %3.</source>
        <comment>Button1.TooLarge</comment>
        <translation>L&apos;immagine occupa %1 byte; il campo %2 ne contiene al massimo %3.</translation>
    </message>
</context>
<context>
    <name>TfrmCSVDialog</name>
    <message>
        <source>Export to CSV</source>
        <comment>Caption</comment>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>CSV file encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Codifica del file CSV:</translation>
    </message>
    <message>
        <source>Add:</source>
        <comment>lbAdd</comment>
        <translation>Aggiungi:</translation>
    </message>
    <message>
        <source>Data:</source>
        <comment>lbData</comment>
        <translation>Dati:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Delimitatore:</translation>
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
        <translation>Nomi dei campi</translation>
    </message>
    <message>
        <source>Field types</source>
        <comment>cbFT</comment>
        <translation>Tipi dei campi</translation>
    </message>
    <message>
        <source>Rewrite file</source>
        <comment>rbRewrite</comment>
        <translation>Sovrascrivi il file</translation>
    </message>
    <message>
        <source>Append rows</source>
        <comment>rbAppend</comment>
        <translation>Accoda le righe</translation>
    </message>
    <message>
        <source>Omit Deleted</source>
        <comment>cbOmitDeleted</comment>
        <translation>Ometti eliminati</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmChartWizard</name>
    <message>
        <source>Line</source>
        <comment>kindLine</comment>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>kindBar</comment>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <comment>kindHorizBar</comment>
        <translation>Barre orizzontali</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>kindArea</comment>
        <translation>Area</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>kindPoint</comment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Pie</source>
        <comment>kindPie</comment>
        <translation>Torta</translation>
    </message>
    <message>
        <source>Fast Line</source>
        <comment>kindFastLine</comment>
        <translation>Linea veloce</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <comment>kindHorizLine</comment>
        <translation>Linea orizzontale</translation>
    </message>
    <message>
        <source>Horizontal Area</source>
        <comment>kindHorizArea</comment>
        <translation>Area orizzontale</translation>
    </message>
    <message>
        <source>Sum per group</source>
        <comment>reduceSum</comment>
        <translation>Somma per gruppo</translation>
    </message>
    <message>
        <source>Average per group</source>
        <comment>reduceAvg</comment>
        <translation>Media per gruppo</translation>
    </message>
    <message>
        <source>Minimum per group</source>
        <comment>reduceMin</comment>
        <translation>Minimo per gruppo</translation>
    </message>
    <message>
        <source>Maximum per group</source>
        <comment>reduceMax</comment>
        <translation>Massimo per gruppo</translation>
    </message>
    <message>
        <source>Number of records per group</source>
        <comment>reduceCount</comment>
        <translation>Numero di record per gruppo</translation>
    </message>
    <message>
        <source>Every k-th record</source>
        <comment>reduceSample</comment>
        <translation>Un record ogni k</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <comment>filterPng</comment>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg *.jpeg)</source>
        <comment>filterJpg</comment>
        <translation>File immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <comment>filterBmp</comment>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>All Supported (*.png *.jpg *.jpeg *.bmp *.svg)</source>
        <comment>filterAll</comment>
        <translation>Tutti i supportati (*.png *.jpg *.jpeg *.bmp *.svg)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <comment>filterSvg</comment>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>Chart Wizard</source>
        <comment>Caption</comment>
        <translation>Creazione guidata grafico</translation>
    </message>
    <message>
        <source>Welcome to the Chart Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Benvenuti nella creazione guidata grafico!</translation>
    </message>
    <message>
        <source>This wizard draws a chart of the active table. Choose the chart type, then the fields for the X axis labels, the X axis values and the Y axis values. The chart can then be saved as a picture, copied to the clipboard or printed, and the wizard shows the command line that draws the same chart in batch mode.</source>
        <comment>lbWelcomeText</comment>
        <translation>Questa procedura disegna un grafico della tabella attiva. Scegliete il tipo di grafico, poi i campi per le etichette dell&apos;asse X, i valori dell&apos;asse X e i valori dell&apos;asse Y. Il grafico può poi essere salvato come immagine, copiato negli appunti o stampato, e la procedura mostra la riga di comando che disegna lo stesso grafico in modalità batch.</translation>
    </message>
    <message>
        <source>X axis values (integer, floating, or date-time fields):</source>
        <comment>lbX</comment>
        <translation>Valori dell&apos;asse X (campi interi, a virgola mobile o data-ora):</translation>
    </message>
    <message>
        <source>X axis labels (character fields):</source>
        <comment>lbLabels</comment>
        <translation>Etichette dell&apos;asse X (campi carattere):</translation>
    </message>
    <message>
        <source>Y axis values (integer, floating or date-time fields):</source>
        <comment>lbY</comment>
        <translation>Valori dell&apos;asse Y (campi interi, a virgola mobile o data-ora):</translation>
    </message>
    <message>
        <source>When the table has more records than the chart can show:</source>
        <comment>lbReduction</comment>
        <translation>Quando la tabella ha più record di quanti il grafico ne possa mostrare:</translation>
    </message>
    <message>
        <source>Points at most:</source>
        <comment>lbPoints</comment>
        <translation>Punti al massimo:</translation>
    </message>
    <message>
        <source>The table has %1 records; a chart shows at most %2 points.</source>
        <comment>lbRecords</comment>
        <translation>La tabella ha %1 record; un grafico mostra al massimo %2 punti.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>btExport</comment>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Save chart as an image file</source>
        <comment>btExport.Hint</comment>
        <translation>Salva il grafico come file immagine</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>btCopy</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy chart to clipboard</source>
        <comment>btCopy.Hint</comment>
        <translation>Copia il grafico negli appunti</translation>
    </message>
    <message>
        <source>Command line for creating the chart in batch mode</source>
        <comment>edCommLine.Hint</comment>
        <translation>Riga di comando per creare il grafico in modalità batch</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <comment>lbOrientation</comment>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>rbLandscape</comment>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>rbPortrait</comment>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>btPrint</comment>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Print the chart</source>
        <comment>btPrint.Hint</comment>
        <translation>Stampa il grafico</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Chart types</source>
        <comment>IDS_1</comment>
        <translation>Tipi di grafico</translation>
    </message>
    <message>
        <source>Select the chart type to be used.</source>
        <comment>IDS_2</comment>
        <translation>Selezionate il tipo di grafico da usare.</translation>
    </message>
    <message>
        <source>Data source</source>
        <comment>IDS_3</comment>
        <translation>Origine dati</translation>
    </message>
    <message>
        <source>Select current file&apos;s fields to be used as data source.</source>
        <comment>IDS_4</comment>
        <translation>Selezionate i campi del file corrente da usare come origine dati.</translation>
    </message>
    <message>
        <source>Wizard completed</source>
        <comment>IDS_5</comment>
        <translation>Procedura completata</translation>
    </message>
    <message>
        <source>The chart construction is completed! Resize the wizard window to fit the chart. Use the command-line provided to create this chart in a batch mode.</source>
        <comment>IDS_6</comment>
        <translation>La costruzione del grafico è completata! Ridimensionate la finestra per adattare il grafico. Usate la riga di comando fornita per creare questo grafico in modalità batch.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>IDS_7</comment>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Choose the orientation of the page and print the chart.</source>
        <comment>IDS_8</comment>
        <translation>Scegliete l&apos;orientamento della pagina e stampate il grafico.</translation>
    </message>
    <message>
        <source>%1 records grouped into %2 points.</source>
        <comment>drawnGrouped</comment>
        <translation>%1 record raggruppati in %2 punti.</translation>
    </message>
    <message>
        <source>%1 records sampled to %2 points.</source>
        <comment>drawnSampled</comment>
        <translation>%1 record campionati in %2 punti.</translation>
    </message>
    <message>
        <source>%1 records, %2 points drawn.</source>
        <comment>drawnAll</comment>
        <translation>%1 record, %2 punti disegnati.</translation>
    </message>
    <message>
        <source>Further groups are left out.</source>
        <comment>drawnOmitted</comment>
        <translation>Gli altri gruppi sono omessi.</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <comment>IDS_9</comment>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Volete davvero chiudere la procedura guidata?</translation>
    </message>
</context>
<context>
    <name>TfrmCodePage</name>
    <message>
        <source>Codepage</source>
        <comment>frmCodePage</comment>
        <translation>Tabella codici</translation>
    </message>
    <message>
        <source>Choose the code page from the list below:</source>
        <comment>Label1</comment>
        <translation>Scegliere la tabella codici dall&apos;elenco seguente:</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>cbPreview</comment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Likeliest for the table&apos;s text: %1</source>
        <comment>lbLikely</comment>
        <translation>I più probabili per il testo della tabella: %1</translation>
    </message>
</context>
<context>
    <name>TfrmCompareFiles</name>
    <message>
        <source>Identical fields:</source>
        <comment>lbComm</comment>
        <translation>Campi identici:</translation>
    </message>
    <message>
        <source>Present in the current and missing in the second file:</source>
        <comment>lbFirst</comment>
        <translation>Presenti nel corrente e assenti nel secondo file:</translation>
    </message>
    <message>
        <source>Present in the second and missing in the current file:</source>
        <comment>lbSecond</comment>
        <translation>Presenti nel secondo e assenti nel file corrente:</translation>
    </message>
    <message>
        <source>&amp;Consider Field Types</source>
        <comment>cbConsiderFieldTypes</comment>
        <translation>&amp;Considera i tipi di campo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Compare &quot;%1&quot; with &quot;%2&quot;</source>
        <comment>IDS_0</comment>
        <translation>Confronta &quot;%1&quot; con &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <comment>IDS_1</comment>
        <translation>Totale: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDelDup</name>
    <message>
        <source>Searching duplicates...</source>
        <comment>IDS_9</comment>
        <translation>Ricerca dei duplicati...</translation>
    </message>
    <message>
        <source>There are no duplicate records</source>
        <comment>IDS_5</comment>
        <translation>Non ci sono record duplicati</translation>
    </message>
    <message>
        <source>%1 record(s) deleted</source>
        <comment>IDS_7</comment>
        <translation>%1 record eliminati</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <comment>Caption</comment>
        <translation>Elimina duplicati</translation>
    </message>
    <message>
        <source>Check fields to search duplicates among:</source>
        <comment>Label1</comment>
        <translation>Selezionare i campi in cui cercare i duplicati:</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Keep First</source>
        <comment>rbFirst</comment>
        <translation>Mantieni il primo</translation>
    </message>
    <message>
        <source>Keep Last</source>
        <comment>rbLast</comment>
        <translation>Mantieni l&apos;ultimo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_8</comment>
        <translation>&lt;Tutti&gt;</translation>
    </message>
    <message>
        <source>Please select at least one field</source>
        <comment>IDS_1</comment>
        <translation>Selezionare almeno un campo</translation>
    </message>
</context>
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>Il file &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Parametri errati o mancanti</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Premere Invio per continuare</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>File &quot;%1&quot; non trovato</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Nessun file trovato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; non è una tabella codici valida</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>Il file CSV è vuoto!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Errore nella riga n.</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(%1 di %2 record completati)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Esportazione dati in &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Importazione dati da &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Creato con Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Formato del file errato!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>Il file di mappatura &quot;%1&quot; non contiene definizioni di campo</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Aprire un file</translation>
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
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Crea un nuovo file *.DBF</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Apri un file *.DBF</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>&amp;Riapri</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Struttura...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>Sal&amp;va con nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Chiudi &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>Accod&amp;a da...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>I&amp;mporta da DBMS...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>Esp&amp;orta in DBMS...</translation>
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
        <translation>Crit&amp;tografa...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Decrittografa...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>Antep&amp;rima di stampa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Taglia il valore della cella selezionata</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Copia il valore della cella selezionata</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>Copia &amp;record</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Copia il record selezionato</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>C&amp;lona record</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Clona il record corrente</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Imposta a &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Seleziona o deseleziona campo</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + clic sul titolo del campo</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>Tro&amp;va e sostituisci...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Vai al record...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Vai al ca&amp;mpo...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Accoda/inserisci record</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Inserisci (accoda) un nuovo record</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Elimina record</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Elimina record</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>Elimina &amp;campo</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Elimina il campo corrente</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Elimina &amp;tutti i record</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Elimina tutti i record</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>Com&amp;patta tabella</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Compatta la tabella corrente</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>&amp;Ripristina record</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Ripristina il record corrente</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Ripristina tutti</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Ripristina tutti i record</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>Pannello SQL</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Contrassegna colonna...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>&amp;Nascondi colonna</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>Affianca &amp;orizzontalmente</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>Affianca &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>Finestra &amp;successiva</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>Finestra &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Ingrandisci/ripristina</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Adatta automaticamente la larghezza delle colonne</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Filtra record</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Ordinamento...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>&amp;Statistiche avanzate</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>Imposta &amp;tabella codici...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Rimuovi spazi a sinistra</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Rimuovi spazi a destra</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Rimuovi spazi su entrambi i lati</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Riempi campo con &amp;NULL</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Riempi il campo corrente con NULL</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Seleziona record &amp;eliminati</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>Elimina &amp;duplicati...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>Con&amp;fronta file...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Genera script SQL...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>Creazione guidata &amp;grafico...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Schema del database...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Guida...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Verifica &amp;aggiornamenti...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>Sito web di &amp;Quenvarl...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>Sito web di &amp;Dorvak...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Contattaci...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Chiudi tutti gli altri</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>Conve&amp;rti in...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>Rimuovi s&amp;pazi</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Rimuovi gli spazi specificati nel campo corrente</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Stato dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>File DBF (*.dbf);;File memo (*.fpt *.dbt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (verrà creata una copia *.bak)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Forse %1 appartiene a un database che ne limita l&apos;accesso. Per aprire il file, provare a copiarlo in una cartella vuota</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>Il file di database &quot;%1&quot; non è stato trovato. Rimuovere il collegamento e liberare la tabella?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Il file memo &quot;%1&quot; è mancante. Convertire in un file senza memo?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>Il file è danneggiato. Tentare la riparazione?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Tentare la riparazione?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Compattare davvero la tabella?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Eliminare davvero il record corrente?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Eliminare davvero tutti i record?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Eliminare davvero il campo corrente?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Eliminare davvero i campi selezionati?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Il campo &quot;%1&quot; non accetta valori NULL</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>Un file di tipo dBase non accetta valori null</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Riempire davvero il campo corrente con NULL?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Elaborazione del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>Impossibile incollare il valore NULL</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>Questo comando è disponibile solo per i campi stringa</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>Il file non contiene record eliminati</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Impossibile incollare i dati. Verificare il tipo di campo</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Contrassegna colonna</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>N. record, totale record e record eliminati</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Tipo di campo</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Tabella codici</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Apertura del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Save current DBF file as a copy</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Salva il file DBF corrente come copia</translation>
    </message>
    <message>
        <source>Import from a file</source>
        <comment>acImport.Hint</comment>
        <translation>Importa da un file</translation>
    </message>
    <message>
        <source>Export current file</source>
        <comment>acExport.Hint</comment>
        <translation>Esporta il file corrente</translation>
    </message>
    <message>
        <source>Convert current file data from ANSI to UTF-8 charset</source>
        <comment>acANSIToUTF8.Hint</comment>
        <translation>Converti i dati del file corrente dal set di caratteri ANSI a UTF-8</translation>
    </message>
    <message>
        <source>Convert current file data from UTF-8 to ANSI charset</source>
        <comment>acUTF8ToANSI.Hint</comment>
        <translation>Converti i dati del file corrente dal set di caratteri UTF-8 ad ANSI</translation>
    </message>
    <message>
        <source>Encrypt current file</source>
        <comment>acEncrypt.Hint</comment>
        <translation>Crittografa il file corrente</translation>
    </message>
    <message>
        <source>Decrypt a file</source>
        <comment>acDecrypt.Hint</comment>
        <translation>Decrittografa un file</translation>
    </message>
    <message>
        <source>Go to record #</source>
        <comment>acGoTo.Hint</comment>
        <translation>Vai al record n.</translation>
    </message>
    <message>
        <source>Jump to specified field</source>
        <comment>acGoToField.Hint</comment>
        <translation>Passa al campo specificato</translation>
    </message>
    <message>
        <source>Set current file code page</source>
        <comment>acSetCP.Hint</comment>
        <translation>Imposta la tabella codici del file corrente</translation>
    </message>
    <message>
        <source>Change file data encoding </source>
        <comment>miConvertTo.Hint</comment>
        <translation>Cambia la codifica dei dati del file </translation>
    </message>
    <message>
        <source>Export</source>
        <comment>acExport.Dialog</comment>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_42</comment>
        <translation>File di Microsoft Excel (*.xlsx);;File di Microsoft Excel 2003-XP (*.xls);;File HTML (*.html);;File XML (*.xml);;File delimitati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Exporting table, please wait...</source>
        <comment>IDS_43</comment>
        <translation>Esportazione della tabella in corso, attendere...</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>acSaveAs.Dialog</comment>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>File DBF (*.dbf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Please, specify different files</source>
        <comment>IDS_49</comment>
        <translation>Specificare file diversi</translation>
    </message>
    <message>
        <source>Saving the file, please wait...</source>
        <comment>IDS_74</comment>
        <translation>Salvataggio del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Append from</source>
        <comment>acAppendFrom.Dialog</comment>
        <translation>Accoda da</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_70</comment>
        <translation>File DBF (*.dbf)</translation>
    </message>
    <message>
        <source>No common fields</source>
        <comment>fixed</comment>
        <translation>Nessun campo in comune</translation>
    </message>
    <message>
        <source>Added %1 record(s)</source>
        <comment>fixed</comment>
        <translation>Record aggiunti: %1</translation>
    </message>
    <message>
        <source>Converting file, please wait...</source>
        <comment>IDS_24</comment>
        <translation>Conversione del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Incorrect codepage</source>
        <comment>IDS_55</comment>
        <translation>Tabella codici non valida</translation>
    </message>
    <message>
        <source>Current file is a %1-file already</source>
        <comment>IDS_22</comment>
        <translation>Il file corrente è già un file %1</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <comment>IDS_44</comment>
        <translation>Conversione completata correttamente!</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_31</comment>
        <translation>File DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Open a file to decrypt</source>
        <comment>IDS_46</comment>
        <translation>Apri un file da decrittografare</translation>
    </message>
    <message>
        <source>Encrypting file, please wait...</source>
        <comment>IDS_32</comment>
        <translation>Crittografia del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Decrypting file, please wait...</source>
        <comment>IDS_45</comment>
        <translation>Decrittografia del file in corso, attendere...</translation>
    </message>
    <message>
        <source>The file has been encrypted!</source>
        <comment>IDS_47</comment>
        <translation>Il file è stato crittografato!</translation>
    </message>
    <message>
        <source>Decryption has been completed. Open the decrypted file?</source>
        <comment>IDS_50</comment>
        <translation>La decrittografia è stata completata. Aprire il file decrittografato?</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_34</comment>
        <translation>Il file %1 esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>btStopSQL</comment>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>Stop the statement that runs</source>
        <comment>btStopSQL.Hint</comment>
        <translation>Interrompi l&apos;istruzione in esecuzione</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All files (*)</source>
        <comment>SQLFileFilter</comment>
        <translation>File SQL (*.sql);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <comment>acExecuteSQL</comment>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>Execute selected SQL text</source>
        <comment>acExecuteSQL.Hint</comment>
        <translation>Esegui il testo SQL selezionato</translation>
    </message>
    <message>
        <source>Start new SQL text</source>
        <comment>acNewSQL.Hint</comment>
        <translation>Inizia un nuovo testo SQL</translation>
    </message>
    <message>
        <source>Open a file with SQL text</source>
        <comment>acOpenSQL.Hint</comment>
        <translation>Apri un file con testo SQL</translation>
    </message>
    <message>
        <source>Save SQL text to another file</source>
        <comment>acSaveAsSQL.Hint</comment>
        <translation>Salva il testo SQL in un altro file</translation>
    </message>
    <message>
        <source>&amp;Insert Current Filename</source>
        <comment>acInsertFilename</comment>
        <translation>&amp;Inserisci nome file corrente</translation>
    </message>
    <message>
        <source>Insert current file&apos;s full name to SQL Panel at the cursor position</source>
        <comment>acInsertFilename.Hint</comment>
        <translation>Inserisci il nome completo del file corrente nel pannello SQL alla posizione del cursore</translation>
    </message>
    <message>
        <source>SQL &amp;Help</source>
        <comment>acSQLHelp</comment>
        <translation>&amp;Guida SQL</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <comment>miCloseTab</comment>
        <translation>&amp;Chiudi scheda</translation>
    </message>
    <message>
        <source>Close &amp;All Tabs</source>
        <comment>miCloseAllTabs</comment>
        <translation>Chiudi &amp;tutte le schede</translation>
    </message>
    <message>
        <source>Close All But &amp;This</source>
        <comment>miCloseAllButThis</comment>
        <translation>Chiudi tutte tranne &amp;questa</translation>
    </message>
    <message>
        <source>&amp;Tools </source>
        <comment>btSQLTools</comment>
        <translation>&amp;Strumenti </translation>
    </message>
    <message>
        <source>Hide/show SQL Panel</source>
        <comment>acSQLPanel.Hint</comment>
        <translation>Nascondi/mostra pannello SQL</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <comment>tshMessages</comment>
        <translation>&amp;Messaggi</translation>
    </message>
    <message>
        <source>SQL&amp;%1</source>
        <comment>tshSQL</comment>
        <translation>SQL&amp;%1</translation>
    </message>
    <message>
        <source>Open SQL File</source>
        <comment>SOpenSQLFile</comment>
        <translation>Apri file SQL</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;</source>
        <comment>SCannotReadSQLFile</comment>
        <translation>Impossibile leggere &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save SQL File</source>
        <comment>SSaveSQLFile</comment>
        <translation>Salva file SQL</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <comment>SCannotWriteSQLFile</comment>
        <translation>Impossibile scrivere &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot put the file name &apos;%1&apos; into the statement: it holds %2</source>
        <comment>fixed</comment>
        <translation>impossibile inserire il nome file &apos;%1&apos; nell&apos;istruzione: contiene %2</translation>
    </message>
    <message>
        <source>Selected %1 record(s) in %2 second(s)</source>
        <comment>IDS_10</comment>
        <translation>%1 record selezionati in %2 secondi</translation>
    </message>
    <message>
        <source>Updated %1 record(s) in %2 second(s)</source>
        <comment>IDS_21</comment>
        <translation>%1 record aggiornati in %2 secondi</translation>
    </message>
    <message>
        <source>Altered %1 record(s) in %2 second(s)</source>
        <comment>IDS_25</comment>
        <translation>%1 record modificati in %2 secondi</translation>
    </message>
    <message>
        <source>The table was created</source>
        <comment>IDS_27</comment>
        <translation>La tabella è stata creata</translation>
    </message>
    <message>
        <source>Deleted %1 record(s) in %2 second(s)</source>
        <comment>IDS_28</comment>
        <translation>%1 record eliminati in %2 secondi</translation>
    </message>
    <message>
        <source>Added %1 record(s) in %2 second(s)</source>
        <comment>IDS_29</comment>
        <translation>%1 record aggiunti in %2 secondi</translation>
    </message>
    <message>
        <source>The table was packed in %1 second(s)</source>
        <comment>IDS_30</comment>
        <translation>La tabella è stata compattata in %1 secondi</translation>
    </message>
    <message>
        <source>Script executed in %1 second(s)</source>
        <comment>fixed</comment>
        <translation>Script eseguito in %1 secondi</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <comment>IDS_54</comment>
        <translation>Comando sconosciuto</translation>
    </message>
    <message>
        <source>%1 (%2 ms)</source>
        <comment>fixed</comment>
        <translation>%1 (%2 ms)</translation>
    </message>
    <message>
        <source>SQL: Empty table name in the query text</source>
        <comment>IDS_56</comment>
        <translation>SQL: nome di tabella vuoto nel testo della query</translation>
    </message>
    <message>
        <source>cannot find the table &apos;%1&apos;</source>
        <comment>fixed</comment>
        <translation>impossibile trovare la tabella &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot use the field name &apos;%1&apos; in a statement</source>
        <comment>fixed</comment>
        <translation>impossibile usare il nome di campo &apos;%1&apos; in un&apos;istruzione</translation>
    </message>
    <message>
        <source>Please use a full file name in the query</source>
        <comment>IDS_53</comment>
        <translation>Usare un nome file completo nella query</translation>
    </message>
    <message>
        <source>Executing SQL query, please wait...</source>
        <comment>IDS_9</comment>
        <translation>Esecuzione della query SQL in corso, attendere...</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <comment>strSCsvLine</comment>
        <translation>%1: riga %2: %3</translation>
    </message>
    <message>
        <source>a quoted value has no closing quote</source>
        <comment>strSCsvOpenQuote</comment>
        <translation>a un valore tra virgolette manca la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>column %1 has no field name</source>
        <comment>strSCsvNoName</comment>
        <translation>la colonna %1 non ha un nome di campo</translation>
    </message>
    <message>
        <source>the file holds a NUL byte, so it is not a text file</source>
        <comment>strSCsvNotText</comment>
        <translation>il file contiene un byte NUL, quindi non è un file di testo</translation>
    </message>
    <message>
        <source>more values (%1) than fields (%2)</source>
        <comment>strSCsvTooManyValues</comment>
        <translation>più valori (%1) che campi (%2)</translation>
    </message>
    <message>
        <source>%1: no field in common with %2</source>
        <comment>strSCsvNoCommonField</comment>
        <translation>%1: nessun campo in comune con %2</translation>
    </message>
    <message>
        <source>The table was not repaired. Open it read-only, as it can be read? Nothing will be written to it.</source>
        <comment>open read-only</comment>
        <translation>La tabella non è stata riparata. Aprirla in sola lettura, così come può essere letta? Non verrà scritto nulla.</translation>
    </message>
    <message>
        <source>Show/modify file structure</source>
        <comment>acStructure.Hint</comment>
        <translation>Mostra/modifica la struttura del file</translation>
    </message>
    <message>
        <source>Open a DBF file to compare with</source>
        <comment>IDS_41</comment>
        <translation>Apri un file DBF da confrontare</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>acUndo</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last record edit</source>
        <comment>acUndo.Hint</comment>
        <translation>Annulla l&apos;ultima modifica di un record</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>acRedo</comment>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the last undone record edit</source>
        <comment>acRedo.Hint</comment>
        <translation>Ripeti l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <source>Re&amp;index Table</source>
        <comment>acReindex</comment>
        <translation>Re&amp;indicizza tabella</translation>
    </message>
    <message>
        <source>Rebuild every tag of the table&apos;s index (.cdx) from its definition</source>
        <comment>acReindex.Hint</comment>
        <translation>Ricostruisce ogni tag dell&apos;indice della tabella (.cdx) dalla sua definizione</translation>
    </message>
    <message>
        <source>Index rebuilt: %1 tag(s)</source>
        <comment>reindexed</comment>
        <translation>Indice ricostruito: %1 tag</translation>
    </message>
    <message>
        <source>Your Dorvak Professional version is up-to-date!</source>
        <comment>IDS_40</comment>
        <translation>La versione di Dorvak Professional è aggiornata!</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <comment>UpdateCheckFailed</comment>
        <translation>Impossibile verificare gli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>Dorvak Professional is checking for updates...</source>
        <comment>IDS_19</comment>
        <translation>Dorvak Professional sta cercando aggiornamenti...</translation>
    </message>
    <message>
        <source>Preview and print current file</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Anteprima e stampa del file corrente</translation>
    </message>
    <message>
        <source>The Chart Wizard helps you to build a chart</source>
        <comment>acChartWizard.Hint</comment>
        <translation>La creazione guidata grafico vi aiuta a costruire un grafico</translation>
    </message>
    <message>
        <source>Error while data transfer:</source>
        <comment>IDS_160</comment>
        <translation>Errore durante il trasferimento dei dati:</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_161</comment>
        <translation>Non esiste alcun nome di campo in comune</translation>
    </message>
    <message>
        <source>Could not create new table:</source>
        <comment>IDS_228</comment>
        <translation>Impossibile creare la nuova tabella:</translation>
    </message>
    <message>
        <source>SQL text: </source>
        <comment>IDS_234</comment>
        <translation>Testo SQL: </translation>
    </message>
    <message>
        <source>Error on clearing table:</source>
        <comment>IDS_229</comment>
        <translation>Errore durante lo svuotamento della tabella:</translation>
    </message>
    <message>
        <source>Import a table from a database server</source>
        <comment>acImportFromServer.Hint</comment>
        <translation>Importa una tabella da un server di database</translation>
    </message>
    <message>
        <source>Export current file to a database server</source>
        <comment>acExportToServer.Hint</comment>
        <translation>Esporta il file corrente su un server di database</translation>
    </message>
    <message>
        <source>Import From Server</source>
        <comment>IDS_37</comment>
        <translation>Importa dal server</translation>
    </message>
    <message>
        <source>Select a table to be imported:</source>
        <comment>IDS_38</comment>
        <translation>Selezionare la tabella da importare:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_39</comment>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Export To Server</source>
        <comment>IDS_33</comment>
        <translation>Esporta sul server</translation>
    </message>
    <message>
        <source>Select a table accepting the data:</source>
        <comment>IDS_35</comment>
        <translation>Selezionare la tabella che riceve i dati:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <comment>IDS_36</comment>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Importing table, please wait...</source>
        <comment>ImportingTable</comment>
        <translation>Importazione della tabella, attendere...</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Cancel</source>
        <comment>IDS_30</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <comment>Caption</comment>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>Find Text:</source>
        <comment>lbFind</comment>
        <translation>Testo da cercare:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <comment>lbReplace</comment>
        <translation>Sostituisci con:</translation>
    </message>
    <message>
        <source>Find Fields:</source>
        <comment>lbFindFields</comment>
        <translation>Campi di ricerca:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <comment>lbTransparency</comment>
        <translation>Trasparenza:</translation>
    </message>
    <message>
        <source> &amp;Direction: </source>
        <comment>rgDirection</comment>
        <translation> &amp;Direzione: </translation>
    </message>
    <message>
        <source>Down</source>
        <comment>rgDirection.0</comment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>rgDirection.1</comment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>cbPartComp</comment>
        <translation>Confronto parziale</translation>
    </message>
    <message>
        <source>From the first record</source>
        <comment>cbFromStart</comment>
        <translation>Dal primo record</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFind</comment>
        <translation>&amp;Trova successivo</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>acReplace</comment>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <comment>acReplaceAll</comment>
        <translation>Sostituisci &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_2</comment>
        <translation>&lt;Tutti&gt;</translation>
    </message>
    <message>
        <source>Searching &quot;%1&quot;, please wait...</source>
        <comment>IDS_21</comment>
        <translation>Ricerca di &quot;%1&quot;, attendere...</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <comment>IDS_16</comment>
        <translation>Ricerca annullata</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>IDS_0</comment>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>No match found</source>
        <comment>IDS_1</comment>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
    <message>
        <source>Replaced %1 matches</source>
        <comment>IDS_3</comment>
        <translation>Sostituite %1 corrispondenze</translation>
    </message>
    <message>
        <source>Replacing, please wait...</source>
        <comment>IDS_17</comment>
        <translation>Sostituzione in corso, attendere...</translation>
    </message>
</context>
<context>
    <name>TfrmGenerateSQL</name>
    <message>
        <source>Generate SQL Scripts</source>
        <comment>Caption</comment>
        <translation>Genera script SQL</translation>
    </message>
    <message>
        <source>SELECT clause</source>
        <comment>cbSelect</comment>
        <translation>Clausola SELECT</translation>
    </message>
    <message>
        <source>CREATE TABLE clause</source>
        <comment>cbCreate</comment>
        <translation>Clausola CREATE TABLE</translation>
    </message>
    <message>
        <source>INSERT INTO clause</source>
        <comment>cbInsert</comment>
        <translation>Clausola INSERT INTO</translation>
    </message>
    <message>
        <source>S&amp;kip deleted records</source>
        <comment>cbSkipDeleted</comment>
        <translation>Salta i record &amp;eliminati</translation>
    </message>
    <message>
        <source>Field names in [ ]</source>
        <comment>cbUseBrackets</comment>
        <translation>Nomi dei campi tra [ ]</translation>
    </message>
    <message>
        <source>Add GO clause</source>
        <comment>cbAddGo</comment>
        <translation>Aggiungi clausola GO</translation>
    </message>
    <message>
        <source>s&amp;tep:</source>
        <comment>lbGoStep</comment>
        <translation>&amp;passo:</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <comment>lbSyntax</comment>
        <translation>S&amp;intassi:</translation>
    </message>
    <message>
        <source>&amp;Datetime format:</source>
        <comment>lbDateFormat</comment>
        <translation>Formato &amp;data e ora:</translation>
    </message>
    <message>
        <source>&amp;File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>&amp;Codifica del file:</translation>
    </message>
    <message>
        <source>Character field &amp;quotes:</source>
        <comment>lbQuotes</comment>
        <translation>&amp;Virgolette dei campi carattere:</translation>
    </message>
    <message>
        <source>Trim trailing spaces</source>
        <comment>cbTrimSpaces</comment>
        <translation>Elimina spazi finali</translation>
    </message>
    <message>
        <source>Replace True/False with 1/0</source>
        <comment>cbReplaceBool</comment>
        <translation>Sostituisci True/False con 1/0</translation>
    </message>
    <message>
        <source>Replace CR/LF with </source>
        <comment>IDS_1</comment>
        <translation>Sostituisci CR/LF con </translation>
    </message>
    <message>
        <source>Insert into defined fields (comma sep.):</source>
        <comment>cbDefinedFields</comment>
        <translation>Inserisci nei campi indicati (separati da virgola):</translation>
    </message>
    <message>
        <source>Names of the fields (comma separated) into which the values are inserted</source>
        <comment>cbDefinedFields.Hint</comment>
        <translation>Nomi dei campi (separati da virgola) in cui vengono inseriti i valori</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>btSave</comment>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>-- and so on...</source>
        <comment>IDS_24</comment>
        <translation>-- e così via...</translation>
    </message>
    <message>
        <source>Changes you&apos;ve made to SQL script text will be lost on re-generation. Proceed?</source>
        <comment>IDS_3</comment>
        <translation>Le modifiche apportate allo script SQL andranno perse con la rigenerazione. Procedere?</translation>
    </message>
    <message>
        <source>SQL Query Files (*.sql)</source>
        <comment>IDS_0</comment>
        <translation>File di query SQL (*.sql)</translation>
    </message>
</context>
<context>
    <name>TfrmGoTo</name>
    <message>
        <source>Please input valid integer record number value</source>
        <comment>IDS_0</comment>
        <translation>Immettere un numero di record intero valido</translation>
    </message>
    <message>
        <source>Record Number</source>
        <comment>frmGoTo</comment>
        <translation>Numero di record</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <comment>btGo</comment>
        <translation>&amp;Vai</translation>
    </message>
</context>
<context>
    <name>TfrmGoToField</name>
    <message>
        <source>Go to Field</source>
        <comment>frmGoToField</comment>
        <translation>Vai al campo</translation>
    </message>
    <message>
        <source>Please type the field name you need to jump to:</source>
        <comment>Label1</comment>
        <translation>Digitare il nome del campo a cui passare:</translation>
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
        <translation>Guida di Dorvak Professional</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>btBack</comment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <comment>btContents</comment>
        <translation>S&amp;ommario</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>TfrmImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <comment>Caption</comment>
        <translation>Importazione guidata</translation>
    </message>
    <message>
        <source>Welcome to Import Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Benvenuti nell&apos;importazione guidata!</translation>
    </message>
    <message>
        <source>This wizard will help you to import data into new or existing DBF file. At the next pages of the wizard please specify some import options. At the end you&apos;ll be given a command-line that can be used in batch importing.

Please select source and destination files, then click &amp;Next button to continue.</source>
        <comment>lbGreeting</comment>
        <translation>Questa procedura guidata aiuta a importare dati in un file DBF nuovo o esistente. Nelle pagine successive indicare alcune opzioni di importazione. Alla fine si otterrà una riga di comando utilizzabile per l&apos;importazione batch.

Selezionare i file di origine e di destinazione, quindi fare clic su &amp;Avanti per continuare.</translation>
    </message>
    <message>
        <source>Input file:</source>
        <comment>lbOpen</comment>
        <translation>File di input:</translation>
    </message>
    <message>
        <source>Output file:</source>
        <comment>lbSave</comment>
        <translation>File di output:</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>lbOptions</comment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>1st row contains field names</source>
        <comment>cb1row</comment>
        <translation>La 1ª riga contiene i nomi dei campi</translation>
    </message>
    <message>
        <source>2nd row contains field types</source>
        <comment>cb2row</comment>
        <translation>La 2ª riga contiene i tipi dei campi</translation>
    </message>
    <message>
        <source>Start from row#</source>
        <comment>lbStartRow</comment>
        <translation>Inizia dalla riga n.</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Codifica del file:</translation>
    </message>
    <message>
        <source>Field types of the new table (inferred from the data; you may change them):</source>
        <comment>lbTypes</comment>
        <translation>Tipi dei campi della nuova tabella (dedotti dai dati; è possibile modificarli):</translation>
    </message>
    <message>
        <source>Field</source>
        <comment>grTypes.Field</comment>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>grTypes.Type</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Preview (top %1 rows):</source>
        <comment>IDS_17</comment>
        <translation>Anteprima (prime %1 righe):</translation>
    </message>
    <message>
        <source>Import with a map file (element paths to fields)</source>
        <comment>cbUseMap</comment>
        <translation>Importa con un file di mappa (percorsi degli elementi verso i campi)</translation>
    </message>
    <message>
        <source>Map file:</source>
        <comment>lbMap</comment>
        <translation>File di mappa:</translation>
    </message>
    <message>
        <source>Map paths include attributes</source>
        <comment>cbAttributes</comment>
        <translation>I percorsi della mappa includono gli attributi</translation>
    </message>
    <message>
        <source>Command line for the current import process:</source>
        <comment>lbCommLine</comment>
        <translation>Riga di comando per l&apos;importazione corrente:</translation>
    </message>
    <message>
        <source>Command line for using in batch import</source>
        <comment>edCommLine.Hint</comment>
        <translation>Riga di comando per l&apos;importazione batch</translation>
    </message>
    <message>
        <source>&amp;Open result file after import completion</source>
        <comment>cbOpenDestFile</comment>
        <translation>&amp;Apri il file risultante al termine dell&apos;importazione</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_4</comment>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_3</comment>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>Please specify input file name</source>
        <comment>IDS_1</comment>
        <translation>Specificare il nome del file di input</translation>
    </message>
    <message>
        <source>Please specify output file name</source>
        <comment>IDS_6</comment>
        <translation>Specificare il nome del file di output</translation>
    </message>
    <message>
        <source>The input and output files must be different files</source>
        <comment>strSameFiles</comment>
        <translation>I file di input e di output devono essere diversi</translation>
    </message>
    <message>
        <source>XML info</source>
        <comment>IDS_19</comment>
        <translation>Informazioni XML</translation>
    </message>
    <message>
        <source>Ready to import from XML</source>
        <comment>IDS_7</comment>
        <translation>Pronto per importare da XML</translation>
    </message>
    <message>
        <source>Please specify how the XML file is to be read</source>
        <comment>IDS_20</comment>
        <translation>Specificare come leggere il file XML</translation>
    </message>
    <message>
        <source>Click &amp;Import button in order to start importing</source>
        <comment>IDS_8</comment>
        <translation>Fare clic su &amp;Importa per avviare l&apos;importazione</translation>
    </message>
    <message>
        <source>CSV info</source>
        <comment>IDS_9</comment>
        <translation>Informazioni CSV</translation>
    </message>
    <message>
        <source>Ready to import from CSV</source>
        <comment>IDS_11</comment>
        <translation>Pronto per importare da CSV</translation>
    </message>
    <message>
        <source>Please specify CSV file options to be used while import</source>
        <comment>IDS_10</comment>
        <translation>Specificare le opzioni del file CSV da usare per l&apos;importazione</translation>
    </message>
    <message>
        <source>Please specify the map file</source>
        <comment>IDS_21</comment>
        <translation>Specificare il file di mappa</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_18</comment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Select a file to import from</source>
        <comment>IDS_15</comment>
        <translation>Selezionare il file da cui importare</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;Comma Separated Files (*.csv);;All Files (*)</source>
        <comment>IDS_67</comment>
        <translation>File XML (*.xml);;File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select a file to import to</source>
        <comment>IDS_16</comment>
        <translation>Selezionare il file in cui importare</translation>
    </message>
    <message>
        <source>Select a map file</source>
        <comment>IDS_22</comment>
        <translation>Selezionare un file di mappa</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Caricamento del file in corso, attendere...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Versione %1 (build %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMemoFieldValue</name>
    <message>
        <source>(Ctrl+S to save and close, Esc to cancel)</source>
        <comment>lbHint</comment>
        <translation>(Ctrl+S per salvare e chiudere, Esc per annullare)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>acSave</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>acClose</comment>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <comment>btGeneral</comment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>btAppearance</comment>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>SQL</source>
        <comment>btSQL</comment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Exit Hotkey</source>
        <comment>gbExitHotkey</comment>
        <translation>Tasto di uscita</translation>
    </message>
    <message>
        <source>Exit on &amp;Escape</source>
        <comment>cbExEsc</comment>
        <translation>Esci con &amp;Esc</translation>
    </message>
    <message>
        <source>Associate to *.DBF files</source>
        <comment>gbAssociate</comment>
        <translation>Associa ai file *.DBF</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <comment>btAss</comment>
        <translation>A&amp;ssocia</translation>
    </message>
    <message>
        <source>Packing and Deleting</source>
        <comment>gbPacking</comment>
        <translation>Compattazione ed eliminazione</translation>
    </message>
    <message>
        <source>&amp;Pack Immediately</source>
        <comment>cbPackImm</comment>
        <translation>&amp;Compatta immediatamente</translation>
    </message>
    <message>
        <source>Do not confirm on &amp;delete and pack</source>
        <comment>cbNotConfDel</comment>
        <translation>&amp;Non chiedere conferma per eliminazione e compattazione</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>gbFiles</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Create backup (*.BAK) files</source>
        <comment>cbCreateBackups</comment>
        <translation>Crea file di &amp;backup (*.BAK)</translation>
    </message>
    <message>
        <source>&amp;Open new files in existing instance</source>
        <comment>cbOpenInExistInst</comment>
        <translation>Apri i nuovi file nell&apos;&amp;istanza esistente</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>gbLanguage</comment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>gbUpdate</comment>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Check for updates every </source>
        <comment>cbCheckUpdatesEvery</comment>
        <translation>Controlla aggiornamenti ogni </translation>
    </message>
    <message>
        <source>days</source>
        <comment>lbDays</comment>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <comment>gbGridFont</comment>
        <translation>Carattere della griglia</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btFont</comment>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>Grid Colors</source>
        <comment>gbGridColors</comment>
        <translation>Colori della griglia</translation>
    </message>
    <message>
        <source>&amp;Odd Rows:</source>
        <comment>lbOdd</comment>
        <translation>Righe &amp;dispari:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btOdd</comment>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>&amp;Even Rows:</source>
        <comment>lbEven</comment>
        <translation>Righe &amp;pari:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btEven</comment>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>Table Tabs</source>
        <comment>gbTableTabs</comment>
        <translation>Schede delle tabelle</translation>
    </message>
    <message>
        <source>File name at &amp;tab title contains path</source>
        <comment>cbTabTitleContainsPath</comment>
        <translation>Il nome file nel titolo della &amp;scheda contiene il percorso</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>gbTheme</comment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <comment>cbTheme.Items0</comment>
        <translation>Standard di Windows</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>cbTheme.Items1</comment>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>btResetAppearance</comment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset appearance settings</source>
        <comment>btResetAppearance.Hint</comment>
        <translation>Ripristina le impostazioni di aspetto</translation>
    </message>
    <message>
        <source>SQL Panel Location</source>
        <comment>gbSQLPanelLocation</comment>
        <translation>Posizione del pannello SQL</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>rbTop</comment>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>rbBot</comment>
        <translation>In basso</translation>
    </message>
    <message>
        <source>SQL Text</source>
        <comment>gbSQLText</comment>
        <translation>Testo SQL</translation>
    </message>
    <message>
        <source>Add structure changes as queries to SQL Panel</source>
        <comment>cbAddQueries</comment>
        <translation>Aggiungi le modifiche alla struttura come query al pannello SQL</translation>
    </message>
    <message>
        <source>Automatically open DBF files participated in SQL queries</source>
        <comment>cbAutoOpenQueryFiles</comment>
        <translation>Apri automaticamente i file DBF coinvolti nelle query SQL</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>%1 %2pt</source>
        <comment>lbFont</comment>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Please restart the application</source>
        <comment>cbTheme.Restart</comment>
        <translation type="vanished">Riavviare l&apos;applicazione</translation>
    </message>
    <message>
        <source>Could not save the settings</source>
        <comment>btOK.SaveError</comment>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>Could not create file associations. Administrator privileges required</source>
        <comment>IDS_3</comment>
        <translation>Impossibile creare le associazioni di file. Sono necessari privilegi di amministratore</translation>
    </message>
    <message>
        <source>System</source>
        <comment>cbTheme.Items2</comment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Encrypt/Decrypt File</source>
        <comment>Caption</comment>
        <translation>Crittografa/decrittografa file</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <comment>lbPassword</comment>
        <translation>Immettere la password:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <comment>lbConfirm</comment>
        <translation>Confermare la password:</translation>
    </message>
    <message>
        <source>Show password</source>
        <comment>cbShowPassword</comment>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Password is case sensitive!</source>
        <comment>lbCaseSensitive</comment>
        <translation>La password distingue tra maiuscole e minuscole!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmPrintPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <comment>IDS_0</comment>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>Caption</comment>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>tbPrint</comment>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <comment>tbPdf</comment>
        <translation>Salva come PDF...</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>tbFirst</comment>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>tbPrior</comment>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>tbNext</comment>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>tbLast</comment>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>Vertical page orientation</source>
        <comment>tbVert</comment>
        <translation>Orientazione verticale</translation>
    </message>
    <message>
        <source>Horizontal page orientation</source>
        <comment>tbHor</comment>
        <translation>Orientazione orizzontale</translation>
    </message>
    <message>
        <source>Apply row colors while printing</source>
        <comment>tbColorRows</comment>
        <translation>Applica i colori delle righe in stampa</translation>
    </message>
    <message>
        <source>Whole page</source>
        <comment>cbZoom</comment>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>cbZoom.Hint</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <comment>IDS_2</comment>
        <translation>Stampa della pagina %1 di %2</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>IDS_1</comment>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmServerConn</name>
    <message>
        <source>Please specify the connection string to connect to a server:</source>
        <comment>Label1</comment>
        <translation>Specificare la stringa di connessione al server:</translation>
    </message>
    <message>
        <source>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</source>
        <comment>cbConnStr.Hint</comment>
        <translation>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</translation>
    </message>
    <message>
        <source>&amp;Build...</source>
        <comment>btBuild</comment>
        <translation>&amp;Componi...</translation>
    </message>
    <message>
        <source>Build a connection string from its parts</source>
        <comment>btBuild.Hint</comment>
        <translation>Componi una stringa di connessione dalle sue parti</translation>
    </message>
    <message>
        <source>Choose ODBC Data Source...</source>
        <comment>udl1</comment>
        <translation>Scegli origine dati ODBC...</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <comment>btConnect</comment>
        <translation>C&amp;onnetti</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>lbPassword</comment>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Used instead of a password in the connection string; never stored in a file</source>
        <comment>edPassword.Hint</comment>
        <translation>Usata al posto di una password nella stringa di connessione; mai salvata in un file</translation>
    </message>
    <message>
        <source>&amp;Keep in the desktop&apos;s password store</source>
        <comment>cbSavePassword</comment>
        <translation>&amp;Conserva nel portachiavi del desktop</translation>
    </message>
    <message>
        <source>&amp;DBMS:</source>
        <comment>lbDBMS</comment>
        <translation>&amp;DBMS:</translation>
    </message>
    <message>
        <source>Use double &amp;quotes in table names</source>
        <comment>cbQuote</comment>
        <translation>Usa &amp;virgolette doppie nei nomi delle tabelle</translation>
    </message>
    <message>
        <source>&amp;Empty destination table</source>
        <comment>cbEmptyTable</comment>
        <translation>S&amp;vuota la tabella di destinazione</translation>
    </message>
    <message>
        <source>Delete all records from the destination table before the export or import</source>
        <comment>cbEmptyTable.Hint</comment>
        <translation>Elimina tutti i record della tabella di destinazione prima dell&apos;esportazione o dell&apos;importazione</translation>
    </message>
    <message>
        <source>&amp;Show system tables</source>
        <comment>cbSysTables</comment>
        <translation>&amp;Mostra tabelle di sistema</translation>
    </message>
    <message>
        <source>&amp;Omit deleted records</source>
        <comment>cbOmitDeleted</comment>
        <translation>&amp;Ometti i record eliminati</translation>
    </message>
    <message>
        <source>Enclose field names in:</source>
        <comment>lbQuotes</comment>
        <translation>Racchiudi i nomi dei campi tra:</translation>
    </message>
    <message>
        <source>S&amp;erver-side cursor</source>
        <comment>cbServerSideCursor</comment>
        <translation>Cursore lato s&amp;erver</translation>
    </message>
    <message>
        <source>Client-side (by default) or server-side cursor location</source>
        <comment>cbServerSideCursor.Hint</comment>
        <translation>Posizione del cursore lato client (predefinita) o lato server</translation>
    </message>
    <message>
        <source>Destination DBF file name:</source>
        <comment>lbDstFilename</comment>
        <translation>Nome del file DBF di destinazione:</translation>
    </message>
    <message>
        <source>Table Preview:</source>
        <comment>lbPreview</comment>
        <translation>Anteprima della tabella:</translation>
    </message>
    <message>
        <source>Common fields</source>
        <comment>lbFields.Hint</comment>
        <translation>Campi comuni</translation>
    </message>
    <message>
        <source>Command line for using in batch data transfer</source>
        <comment>edCommLine.Hint</comment>
        <translation>Riga di comando per il trasferimento dati in batch</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>btStart</comment>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>IDS_1</comment>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connected!</source>
        <comment>IDS_3</comment>
        <translation>Connesso!</translation>
    </message>
    <message>
        <source>Empty connection string is not allowed!</source>
        <comment>IDS_2</comment>
        <translation>Una stringa di connessione vuota non è consentita!</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store: %1</source>
        <comment>IDS_12</comment>
        <translation>Impossibile conservare la password nel portachiavi del desktop: %1</translation>
    </message>
    <message>
        <source>&lt;Create new table...&gt;</source>
        <comment>IDS_5</comment>
        <translation>&lt;Crea nuova tabella...&gt;</translation>
    </message>
    <message>
        <source>Table Preview (%1 records):</source>
        <comment>IDS_4</comment>
        <translation>Anteprima della tabella (%1 record):</translation>
    </message>
    <message>
        <source>New table named &quot;%1&quot; will be created. If the table already exists, it will be overwritten.</source>
        <comment>IDS_6</comment>
        <translation>Verrà creata una nuova tabella di nome &quot;%1&quot;. Se la tabella esiste già, verrà sovrascritta.</translation>
    </message>
    <message>
        <source>%1 of %2 server table field names are equal to DBF file field names%3</source>
        <comment>IDS_7</comment>
        <translation>%1 di %2 nomi di campo della tabella del server coincidono con quelli del file DBF%3</translation>
    </message>
    <message>
        <source>Missing fields (%1): %2</source>
        <comment>IDS_9</comment>
        <translation>Campi mancanti (%1): %2</translation>
    </message>
    <message>
        <source>&lt;database table&gt;</source>
        <comment>IDS_10</comment>
        <translation>&lt;tabella del database&gt;</translation>
    </message>
    <message>
        <source>&lt;connection string&gt;</source>
        <comment>IDS_11</comment>
        <translation>&lt;stringa di connessione&gt;</translation>
    </message>
    <message>
        <source>No connection available</source>
        <comment>IDS_13</comment>
        <translation>Nessuna connessione disponibile</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <comment>IDS_14</comment>
        <translation>Selezionare una tabella</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_15</comment>
        <translation>Non c&apos;è nessun nome di campo uguale</translation>
    </message>
    <message>
        <source>Please select a DBMS to be used</source>
        <comment>IDS_16</comment>
        <translation>Selezionare il DBMS da usare</translation>
    </message>
    <message>
        <source>Please specify a destination DBF file</source>
        <comment>IDS_17</comment>
        <translation>Specificare un file DBF di destinazione</translation>
    </message>
    <message>
        <source>Build Connection String</source>
        <comment>Build.Caption</comment>
        <translation>Componi stringa di connessione</translation>
    </message>
    <message>
        <source>SQLite file (a new file is made when missing)</source>
        <comment>Build.Sqlite</comment>
        <translation>File SQLite (creato se manca)</translation>
    </message>
    <message>
        <source>ODBC data source</source>
        <comment>Build.Odbc</comment>
        <translation>Origine dati ODBC</translation>
    </message>
    <message>
        <source>default</source>
        <comment>Build.DefaultPort</comment>
        <translation>predefinita</translation>
    </message>
    <message>
        <source>Kind:</source>
        <comment>Build.Kind</comment>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Host:</source>
        <comment>Build.Host</comment>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Build.Port</comment>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Database:</source>
        <comment>Build.Database</comment>
        <translation>Database:</translation>
    </message>
    <message>
        <source>User:</source>
        <comment>Build.User</comment>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>No ODBC data source is defined (odbcinst -q -s lists none).</source>
        <comment>IDS_18</comment>
        <translation>Nessuna origine dati ODBC definita (odbcinst -q -s non ne elenca).</translation>
    </message>
    <message>
        <source>ODBC data source:</source>
        <comment>IDS_19</comment>
        <translation>Origine dati ODBC:</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>File DBF (*.dbf);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>TfrmSort</name>
    <message>
        <source>Sorting</source>
        <comment>Caption</comment>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Press Ctrl+Right/Ctrl+Left (or click the proper speedbutton) to include/exclude the field from the sort order. Then choose the sort directions.</source>
        <comment>Label1</comment>
        <translation>Premere Ctrl+Destra/Ctrl+Sinistra (o fare clic sul pulsante corrispondente) per includere/escludere il campo dall&apos;ordinamento. Quindi scegliere le direzioni di ordinamento.</translation>
    </message>
    <message>
        <source>All Fields</source>
        <comment>IDS_22</comment>
        <translation>Tutti i campi</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_24</comment>
        <translation>Nome campo</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>IDS_25</comment>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Move current field to the sort list</source>
        <comment>acRight.Hint</comment>
        <translation>Sposta il campo corrente nell&apos;elenco di ordinamento</translation>
    </message>
    <message>
        <source>Remove current field from the sort list</source>
        <comment>acLeft.Hint</comment>
        <translation>Rimuovi il campo corrente dall&apos;elenco di ordinamento</translation>
    </message>
    <message>
        <source>Keep the unsorted table as a *.bak-copy</source>
        <comment>cbBackup</comment>
        <translation>Conserva la tabella non ordinata come copia *.bak</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>btOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>btCancel</comment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Please wait...</source>
        <comment>Caption</comment>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btAbort</comment>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmStat</name>
    <message>
        <source>Counting statistics</source>
        <comment>IDS_8</comment>
        <translation>Calcolo delle statistiche</translation>
    </message>
    <message>
        <source>Advanced Statistics</source>
        <comment>Caption</comment>
        <translation>Statistiche avanzate</translation>
    </message>
    <message>
        <source>Press Enter or double click cell to count statistics:</source>
        <comment>Label1</comment>
        <translation>Premere Invio o fare doppio clic su una cella per calcolare la statistica:</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_1</comment>
        <translation>Nome campo</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>IDS_2</comment>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>IDS_3</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>IDS_4</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>IDS_5</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Distinct</source>
        <comment>IDS_6</comment>
        <translation>Distinti</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>acCopy</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export statistics</source>
        <comment>acExport.Hint</comment>
        <translation>Esporta statistiche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_9</comment>
        <translation>File di Microsoft Excel (*.xlsx);;File di Microsoft Excel 2003-XP (*.xls);;File HTML (*.html);;File XML (*.xml);;File separati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_10</comment>
        <translation>Delimitatore</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_11</comment>
        <translation>Digitare il delimitatore da usare:</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>Antep&amp;rima di stampa...</translation>
    </message>
    <message>
        <source>Preview and print statistics</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Anteprima e stampa delle statistiche</translation>
    </message>
    <message>
        <source>Statistics of &quot;%1&quot;</source>
        <comment>IDS_0</comment>
        <translation>Statistiche di &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TfrmStruct</name>
    <message>
        <source>%1 values do not fit the new definition: OK will fail</source>
        <comment>PreviewMisfits</comment>
        <translation>%1 valori non rientrano nella nuova definizione: OK non riuscirà</translation>
    </message>
    <message>
        <source>%1 of %2 values will be cut to %3 characters</source>
        <comment>PreviewCut</comment>
        <translation>%1 valori su %2 saranno troncati a %3 caratteri</translation>
    </message>
    <message>
        <source>%1 of %2 values will become blank</source>
        <comment>PreviewBlank</comment>
        <translation>%1 valori su %2 diventeranno vuoti</translation>
    </message>
    <message>
        <source>%1 of %2 values will become NULL</source>
        <comment>PreviewNull</comment>
        <translation>%1 valori su %2 diventeranno NULL</translation>
    </message>
    <message>
        <source>Empty field name is not allowed</source>
        <comment>IDS_9</comment>
        <translation>Un nome di campo vuoto non è consentito</translation>
    </message>
    <message>
        <source>Number as field name is not allowed</source>
        <comment>IDS_10</comment>
        <translation>Un numero come nome di campo non è consentito</translation>
    </message>
    <message>
        <source>Field name must begins with letter or underscore</source>
        <comment>IDS_11</comment>
        <translation>Il nome del campo deve iniziare con una lettera o un trattino basso</translation>
    </message>
    <message>
        <source>Field name &quot;%1&quot; is not valid: use up to 10 letters, digits or underscores</source>
        <comment>FieldNameInvalid</comment>
        <translation>Il nome di campo &quot;%1&quot; non è valido: usare al massimo 10 lettere, cifre o trattini bassi</translation>
    </message>
    <message>
        <source>There is a field named &quot;%1&quot; already</source>
        <comment>FieldNameTaken</comment>
        <translation>Esiste già un campo chiamato &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File Structure</source>
        <comment>Caption</comment>
        <translation>Struttura del file</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <comment>lbFileName</comment>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>btBrowse.Hint</comment>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <comment>lbFileType</comment>
        <translation>&amp;Tipo di file:</translation>
    </message>
    <message>
        <source>&amp;Code page:</source>
        <comment>lbCodePage</comment>
        <translation>&amp;Codepage:</translation>
    </message>
    <message>
        <source>Append/Insert Field</source>
        <comment>acAppIns</comment>
        <translation>Aggiungi/inserisci campo</translation>
    </message>
    <message>
        <source>Append New Field</source>
        <comment>acAppIns.Hint</comment>
        <translation>Aggiungi un nuovo campo</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <comment>acDelete</comment>
        <translation>Elimina campo</translation>
    </message>
    <message>
        <source>Move Field Up (Shift+Up)</source>
        <comment>acUp</comment>
        <translation>Sposta campo in alto (Maiusc+Su)</translation>
    </message>
    <message>
        <source>Move Field Down (Shift+Down)</source>
        <comment>acDown</comment>
        <translation>Sposta campo in basso (Maiusc+Giù)</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <comment>acUndo</comment>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Export Structure...</source>
        <comment>acExport</comment>
        <translation>Esporta struttura...</translation>
    </message>
    <message>
        <source>Autoincrement:</source>
        <comment>lbAutoinc</comment>
        <translation>Autoincremento:</translation>
    </message>
    <message>
        <source>Next Value</source>
        <comment>lbNextValue</comment>
        <translation>Valore successivo</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>lbStep</comment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <comment>btOK.Hint</comment>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <comment>btCancel.Hint</comment>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source> Fields (%1 of %2) </source>
        <comment>IDS_12</comment>
        <translation> Campi (%1 di %2) </translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_4</comment>
        <translation>File DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Microsoft Excel 2007+ Files (*.xlsx);;Microsoft Excel Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv);;DBF Files (*.dbf)</source>
        <comment>IDS_13</comment>
        <translation>File Microsoft Excel 2007+ (*.xlsx);;File Microsoft Excel (*.xls);;File HTML (*.html);;File XML (*.xml);;File separati da virgole (*.csv);;File DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_14</comment>
        <translation>Delimitatore</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_16</comment>
        <translation>Digitare il delimitatore da usare:</translation>
    </message>
    <message>
        <source>Please type file name</source>
        <comment>IDS_0</comment>
        <translation>Digitare il nome del file</translation>
    </message>
    <message>
        <source>Please type the full file name (including path)</source>
        <comment>IDS_5</comment>
        <translation>Digitare il nome completo del file (percorso incluso)</translation>
    </message>
    <message>
        <source>Please specify at least one field</source>
        <comment>IDS_1</comment>
        <translation>Specificare almeno un campo</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_2</comment>
        <translation>Il file %1 esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The table was not created: %1</source>
        <comment>CreateFailed</comment>
        <translation>La tabella non è stata creata: %1</translation>
    </message>
    <message>
        <source>The statement that failed:
%1</source>
        <comment>FailedStatement</comment>
        <translation>L&apos;istruzione non riuscita:
%1</translation>
    </message>
    <message>
        <source>File structure changing. Please wait...</source>
        <comment>IDS_3</comment>
        <translation>Modifica della struttura del file. Attendere...</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_6</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>The structure was not changed: %1</source>
        <comment>ApplyFailed</comment>
        <translation>La struttura non è stata modificata: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>DBG.Name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>DBG.Type</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Width</source>
        <comment>DBG.Width</comment>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Decimal</source>
        <comment>DBG.Decimal</comment>
        <translation>Decimali</translation>
    </message>
    <message>
        <source>NULL</source>
        <comment>DBG.NULL</comment>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Incorrect field type</source>
        <comment>IDS_41</comment>
        <translation>Tipo di campo non corretto</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Impossibile modificare il valore del campo. Verificare i dati e il tipo di campo. Errore:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Confronto parziale</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Record %1 di %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Elim.: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Campo %1 di %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Selezionati: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Nascosti: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Contrassegnati: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (verrà creata una copia *.bak)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>Il file verrà ordinato in modo permanente%1. Continuare?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>Il file &quot;%1&quot; è mancante. Impossibile leggere/scrivere i dati BLOB.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation type="vanished">Impossibile salvare il record. Chiudere la tabella e perdere la modifica?</translation>
    </message>
    <message>
        <source>(memo file missing)</source>
        <comment>memo file missing</comment>
        <translation>(file memo mancante)</translation>
    </message>
    <message>
        <source>Sorting, please wait...</source>
        <comment>IDS_2</comment>
        <translation>Ordinamento in corso, attendere...</translation>
    </message>
    <message>
        <source>The table was not sorted: %1</source>
        <comment>IDS_8</comment>
        <translation>La tabella non è stata ordinata: %1</translation>
    </message>
    <message>
        <source>Save the changes to the current record of %1?</source>
        <comment>fixed</comment>
        <translation>Salvare le modifiche al record corrente di %1?</translation>
    </message>
    <message>
        <source>This change would leave the table&apos;s index out of date:
%1

Change the table anyway and mark the index as needing REINDEX?</source>
        <comment>index cannot be kept</comment>
        <translation>Questa modifica lascerebbe l&apos;indice della tabella non aggiornato:
%1

Modificare comunque la tabella e contrassegnare l&apos;indice come da ricostruire con REINDEX?</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>The new version has been downloaded and its signature checked. Install it now?</source>
        <comment>IDS_3</comment>
        <translation>La nuova versione è stata scaricata e la sua firma verificata. Installarla ora?</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Caption</comment>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Current version: %1. The new version is available now:</source>
        <comment>IDS_2</comment>
        <translation>Versione attuale: %1. La nuova versione è ora disponibile:</translation>
    </message>
    <message>
        <source>Full Changelog</source>
        <comment>lbVerHistory</comment>
        <translation>Cronologia completa delle modifiche</translation>
    </message>
    <message>
        <source>Click Update button to download and install it. Note, the application will be closed.</source>
        <comment>lbNote</comment>
        <translation>Fare clic su Aggiorna per scaricarla e installarla. Nota: l&apos;applicazione verrà chiusa.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <comment>btUpdate</comment>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The installer could not be started; the package is saved as &quot;%1&quot;</source>
        <comment>IDS_5</comment>
        <translation>Impossibile avviare il programma di installazione; il pacchetto è salvato come &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <comment>IDS_4</comment>
        <translation>Impossibile scaricare l&apos;aggiornamento: %1</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Chiudere davvero la procedura guidata?</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>btHelp</comment>
        <translation>&amp;Guida</translation>
    </message>
</context>
</TS>
