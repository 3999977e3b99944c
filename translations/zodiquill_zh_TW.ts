<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Zodiquill 圖示</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill 將中國生肖與西洋星座合而為一，簡單易用。根據您的姓名、性別和出生日期，它會找出您在中國農曆中的生肖和在西洋黃道十二宮中的太陽星座，並介紹兩者的特點。了解您的守護星、幸運色和最佳配對，認識自己的優點與缺點。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>按這裡造訪 {home}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>按這裡了解詳情。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>造訪最受歡迎的線上占星論壇 {site}，加入討論。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Chinese Sign</source>
        <translation>您的生肖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your Chinese Element</source>
        <translation>您的五行</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>About your element</source>
        <translation>關於您的五行</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>您的出生日期</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>守護星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>優點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>幸運色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>寶石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>幸運季節</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>幸運月份</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Most Compatible Sign</source>
        <translation>最相配的生肖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Least Compatible Sign</source>
        <translation>最不相配的生肖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>同生肖的名人</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>線上說明(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>造訪我們的網站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>檢查軟體更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>關於本軟體(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>線上賺錢(&amp;O)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/command_line.cpp" line="+40"/>
        <source>Usage: zodiquill</source>
        <translation>用法：zodiquill</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gives a Chinese zodiac or Western star-sign reading from a name, a sex and
a date of birth. A saved reading (a .chi or .str file) given on the command
line opens at once; when Zodiquill is already running, it opens there.</source>
        <translation>根據姓名、性別和出生日期提供中國生肖或西洋星座解讀。
命令列中指定的已儲存解讀（.chi 或 .str 檔案）會立即開啟；
如果 Zodiquill 已在執行，則在已執行的視窗中開啟。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>顯示 Zodiquill 的版本並結束。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>解讀檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>要開啟的已儲存解讀：.chi（中國生肖）或 .str（西洋星座）檔案。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>最多只能指定一個已儲存的解讀。</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>在我們的免費線上論壇與其他讀者暢談占星。提出問題，分享您的解讀，互相學習。歡迎造訪 {site}</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <extracomment>The lists are month, day, year in every language. Name the format as the text &quot;MM/DD/YYYY&quot; is translated, or the order in words.</extracomment>
        <translation>日期順序為「月/日/年」。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>請填寫您的資料</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Birth Day</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Option</source>
        <translation>解讀類型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>中國生肖</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>西洋星座</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>繼續(&amp;P)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>開啟已儲存的記錄(&amp;O)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>詢問</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>無法連線到印表機 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>印表機 %1 不接受列印工作</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>印表機 %1 已停止</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>印表機 %1 未接收此報告</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Zodiquill 報告</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>無法將報告排版到頁面上。</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>找不到印表機「%1」。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>無法連線到印表機「%1」的列印伺服器。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>無法寫入檔案「%1」。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>印表機「%1」未接收此報告。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>無法連線到任何印表機：位於 %1 的列印伺服器沒有回應。報告仍可儲存為 PDF 檔案。</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 是另一種 Qt 外掛程式（%2），不是列印模組（%3）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>%2 中缺少 %1。</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>無法載入列印模組。%1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>列印伺服器 %1 沒有回應。請稍後再試，或聯絡其管理員。</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>這是資料夾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>這不是一般檔案</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>檔案是空的</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/reports/compose_report.cpp" line="+35"/>
        <location line="+27"/>
        <source>Name: </source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Date of Birth: </source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Sign: </source>
        <translation>生肖：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Element: </source>
        <translation>元素：</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Ruling Planet: </source>
        <translation>守護星：</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Element: </source>
        <comment>the Chinese element</comment>
        <translation>五行：</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Positive Traits: </source>
        <translation>優點：</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>缺點：</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Most Compatible Sign: </source>
        <translation>最相配的生肖：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Least Compatible Sign: </source>
        <translation>最不相配的生肖：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Lucky Color: </source>
        <translation>幸運色：</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>寶石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>陰陽：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>幸運季節：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>幸運月份：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Famous Persons of this Star Sign are: </source>
        <comment>the Chinese sign</comment>
        <translation>同生肖的名人：</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Famous Persons of this Star Sign are: </source>
        <translation>同星座的名人：</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Lucky Number: </source>
        <translation>幸運數字：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>幸運日：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>相配星座：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>誕生石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>性質：</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>最受歡迎的線上占星論壇</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>歡迎造訪我們的論壇 {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>如需在本程式中刊登廣告，請寫信至 advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>此磁碟無法為其預留空間，在沒有預留的情況下覆寫可能會損毀已儲存的記錄。請換一個名稱或資料夾儲存。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1。原來的記錄也無法復原。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>記錄中的姓名只能使用拉丁字母，請改用拉丁字母輸入，例如漢語拼音。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>記錄中的姓名只能使用拉丁字母，請改用拉丁字母輸入。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>月份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>年份</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>%1中含有%2，無法儲存到記錄中。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>無法將記錄寫入 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>換行字元</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>不可見的選擇性連字號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>不可見的阿拉伯字母標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>不可見的蒙古文母音分隔字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>不可見的零寬空格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>不可見的零寬不連接字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>不可見的零寬連接字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>不可見的由左至右標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>不可見的由右至左標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>不可見的由左至右嵌入字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>不可見的由右至左嵌入字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>不可見的文字方向結束字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>不可見的由左至右覆寫字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>不可見的由右至左覆寫字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>不可見的字詞連接字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>不可見的由左至右隔離字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>不可見的由右至左隔離字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>不可見的首強隔離字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>不可見的隔離結束字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>不可見的零寬不換行空格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>不完整的字元（代理對的一半）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>不可見的控制字元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>不可見的格式字元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>分段字元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>請檢查該檔案。</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>造訪最受歡迎的線上占星論壇 {site}，加入討論。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Date of Birth</source>
        <translation>您的出生日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your Star Sign</source>
        <translation>您的星座</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Picture of the star sign</source>
        <translation>星座圖片</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>守護星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>優點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺點</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>幸運數字</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>幸運色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>幸運日</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Compatibility</source>
        <translation>相配星座</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>同星座的名人</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>BirthStone</source>
        <translation>誕生石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>性質</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家創業良機。開創您自己的網路事業，線上賺錢。還能取得冠上您網站品牌的專屬版本。按這裡了解詳情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的網站嗎？把網站名稱和連結放進本程式，再分送給您的訪客。說明中有具體介紹。按這裡了解聯合品牌的更多資訊。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>線上說明(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>造訪我們的網站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>檢查軟體更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>關於本軟體(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>線上賺錢(&amp;O)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill 已在執行</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>本軟體可能有可用的更新。
要檢查更新嗎？</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/zodiac/shown_names.cpp" line="+15"/>
        <source>Rat</source>
        <translation>鼠</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>牛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>虎</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>兔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>龍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>馬</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>羊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>猴</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>雞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>豬</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aries</source>
        <translation>牡羊座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>雙子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>獅子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>處女座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>天蠍座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>射手座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capricorn</source>
        <translation>摩羯座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>水瓶座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pisces</source>
        <translation>雙魚座</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May</source>
        <extracomment>the month</extracomment>
        <translation>5月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 %2, %3</source>
        <comment>the first of the month</comment>
        <extracomment>The same on the first day of a month (%2 is 1), for a language that writes that day otherwise, as French does: &quot;1er janvier 2000&quot;</extracomment>
        <translation>%3年%1%2日</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3</source>
        <extracomment>%1 the month&apos;s name, %2 the day of the month, %3 the year</extracomment>
        <translation>%3年%1%2日</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <location filename="../src/shell/web_links.cpp" line="+16"/>
        <source>No web browser could be started for this page. To see it, open this address in a browser:
%1</source>
        <translation>無法為此頁面啟動網頁瀏覽器。要檢視該頁面，請在瀏覽器中開啟此網址：
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+73"/>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
</context>
<context>
    <name>zodiquill::MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.cpp" line="+47"/>
        <source>MM/DD/YYYY</source>
        <extracomment>The date format as the note below the lists names it, kept on one line: month, day, year, in your language&apos;s letters (French MM/JJ/AAAA). Write it into the note exactly as here, or name the order in words without slashes.</extracomment>
        <translation>月/日/年</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month of birth</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>出生日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please Enter Your Name</source>
        <translation>請輸入您的姓名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>請選擇您的性別</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>請選擇一個選項</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>請選擇正確的日期！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>請選擇正確的日期！</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Zodiquill 中國生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Zodiquill 西洋星座 (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>無法讀取記錄 %1：%2。</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>儲存您的生肖解讀結果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>儲存您的星座解讀結果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Zodiquill 中國生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Zodiquill 西洋星座 (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>記錄未儲存。
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>報告未列印。
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ResultScreen</name>
    <message>
        <location filename="../src/screens/result_screen.cpp" line="+18"/>
        <source>Mr. %1</source>
        <translation>%1 先生</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. / Mrs. %1</source>
        <translation>%1 女士</translation>
    </message>
</context>
</TS>
