<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>File &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Incorrect or missing parameter(s)</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Press Enter to continue</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>File &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>No files found</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; is incorrect codepage</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>CSV file is empty!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Error in row #</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(%1 of %2 records completed)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Export data to &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Import data from &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Created by Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Wrong file format!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Error: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>The map-file &quot;%1&quot; does not contain field definitions</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Open a file please</translation>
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
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Create new *.DBF file</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Open *.DBF file</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Structure...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>Sa&amp;ve As...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Close &amp;All</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Append From...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>I&amp;mport From DBMS...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>E&amp;xport To DBMS...</translation>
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
        <translation>E&amp;ncrypt...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Decrypt...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>&amp;Print Preview...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>&amp;Cut</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Cut selected cell value</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Copy selected cell value</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>&amp;Copy Record</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Copy selected record</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>&amp;Clone Record</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Clone current record</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Set &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Select or Deselect Field</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>Use CTRL + field fitle click</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Find and Replace...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>&amp;Find Next</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Go to Record...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Go &amp;to Field...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Append/Insert Record</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Insert (append) new record</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Delete Record</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>&amp;Delete Field</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Delete current field</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>&amp;Delete All Records</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Delete all records</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>&amp;Pack Table</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Pack current table</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>&amp;Recall Record</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Recall current record</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Recall All</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Recall all records</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>SQL Panel</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Mark Column...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>&amp;Hide Column</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>Tile &amp;Horizontal</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>Tile &amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Next Window</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Previous Window</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Maximize/Restore</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Auto Fit Columns Width</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Filter Records</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Sorting...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>Advanced &amp;Statistics</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>&amp;Set Code Page...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Left Trim</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Right Trim</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>All Trim</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>&amp;Nullize Field</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Fill current field with NULLs</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Select &amp;Deleted Records</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>&amp;Delete Duplicates...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>Co&amp;mpare Files...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Generate SQL Scripts...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>&amp;Chart Wizard...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Database Scheme...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Check for &amp;Updates...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>&amp;Quenvarl Home Page...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>&amp;Dorvak Home Page...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Contact Us...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Close All But This</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>Conve&amp;rt to...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>Trim S&amp;paces</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Trim specified spaces in current field</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Application status</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>SQL files open in the SQL panel</source>
        <comment>fixed</comment>
        <translation>SQL files open in the SQL panel</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (*.bak-copy will be created)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>The database file &quot;%1&quot; was not found. Remove the link and free the table?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>The file has become corrupted. Try to repair?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Try to repair?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Are you sure you want to pack the table?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Are you sure you want to delete current record?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Are you sure you want to delete all records?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Are you sure you want to delete current field?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Are you sure you want to delete selected fields?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Field &quot;%1&quot; does not accept NULL values</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>dBase-type file does not accept null values</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Do you really want to fill current field with NULLs?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Processing file, please wait...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>Could not paste the NULL value</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>This command is available for string fields only</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>The file doesn&apos;t contain deleted records</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Could not paste the data. Please check the field type</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Mark Column</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>File name</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Record #, total records, and deleted records</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Field type</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>File type</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Opening file, please wait...</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Loading file, please wait...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Version %1 (Build %2)</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Could not edit the field value. Please, check the data and the field type. Error:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Partial Compare</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Record %1 of %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Del: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Field %1 of %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Selected: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Hidden: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Marked: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (*.bak-copy will be created)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>The file will be sorted permanently%1. Proceed?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Ready</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation>The record could not be saved. Close the table and lose the change?</translation>
    </message>
</context>
</TS>
