<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Zodiquill 图标</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill 将中国生肖与西方星座合而为一，简单易用。根据您的姓名、性别和出生日期，它会找出您在中国农历中的生肖和在西方黄道十二宫中的太阳星座，并介绍两者的特点。了解您的守护星、幸运色和最佳配对，认识自己的优点与缺点。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>点击这里访问 {home}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>点击这里了解详情。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>访问热门在线占星论坛 {site}，加入讨论。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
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
        <translation>关于您的五行</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>您的出生日期</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>守护星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>优点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>幸运色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>宝石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>幸运季节</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>幸运月份</translation>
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
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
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
        <translation>根据姓名、性别和出生日期给出中国生肖或西方星座解读。
命令行中给出的已保存记录（.chi 或 .str 文件）会立即打开；
如果 Zodiquill 已在运行，则在已运行的窗口中打开。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>显示 Zodiquill 的版本并退出。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>记录文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>要打开的已保存记录：.chi（中国生肖）或 .str（西方星座）文件。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>最多只能指定一个已保存的记录。</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>在我们的免费在线论坛里与其他读者畅谈占星。提出问题，分享您的解读，互相学习。欢迎访问 {site}</translation>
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
        <translation>出生日期请按“月/日/年”顺序选择。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>请填写您的资料</translation>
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
        <translation>解读类型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>中国生肖</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>西方星座</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>继续(&amp;P)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>打开已保存的记录(&amp;O)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>无法连接打印机 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>打印机 %1 不接受打印任务</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>打印机 %1 已停止</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>打印机 %1 未接收该报告</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Zodiquill 报告</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>无法将报告排版到页面上。</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>找不到打印机“%1”。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>无法连接打印机“%1”的打印服务器。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>打印机“%1”未接收该报告。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>无法连接任何打印机：%1 处没有打印服务器应答。报告仍可保存为 PDF 文件。</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 是另一种 Qt 插件（%2），不是打印模块（%3）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>%2 中缺少 %1。</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>无法加载打印模块。%1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>打印服务器 %1 没有应答。请稍后再试，或联系其管理员。</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>文件为空</translation>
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
        <translation>守护星：</translation>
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
        <translation>优点：</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>缺点：</translation>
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
        <translation>幸运色：</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>宝石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>阴阳：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>幸运季节：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>幸运月份：</translation>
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
        <translation>幸运数字：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>幸运日：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>相配星座：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>诞生石：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>性质：</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>热门在线占星论坛</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>欢迎访问我们的论坛 {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>如需在本软件中投放广告，请发邮件至 advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>此磁盘无法为该记录预留空间，直接覆盖可能损坏已保存的记录。请换一个文件名或文件夹保存。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1。原来的记录也无法恢复。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>记录中的姓名只能用英文字母保存，请改用汉语拼音输入（如 Zhang San）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>记录中的姓名只能用英文字母保存，请改用英文字母输入。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>出生日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>%1中含有%2，无法保存到记录中。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>无法将记录写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>换行符</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>不可见的软连字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>不可见的阿拉伯字母标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>不可见的蒙古文元音分隔符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>不可见的零宽空格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>不可见的零宽非连接符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>不可见的零宽连接符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>不可见的从左到右标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>不可见的从右到左标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>不可见的从左到右嵌入符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>不可见的从右到左嵌入符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>不可见的文字方向结束符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>不可见的从左到右覆盖符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>不可见的从右到左覆盖符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>不可见的单词连接符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>不可见的从左到右隔离符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>不可见的从右到左隔离符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>不可见的首强字符隔离符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>不可见的隔离结束符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>不可见的零宽不换行空格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>不完整的字符（代理对的一半）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>不可见的控制字符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>不可见的格式字符</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>分段符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>请检查该文件。</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>访问热门在线占星论坛 {site}，加入讨论。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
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
        <translation>星座图片</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>守护星</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>优点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>缺点</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>幸运数字</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>幸运色</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>幸运日</translation>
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
        <translation>诞生石</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>性质</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>居家创业良机。开创您自己的网上生意，在线赚钱。还可获得以您网站品牌全面定制的本软件。点击这里了解详情。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>有自己的网站吗？将您网站的名称和链接加入本软件，再分发给网站访客。帮助中有具体说明。点击这里了解联合品牌详情。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill 已在运行</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>本软件可能有可用的更新。
要检查更新吗？</translation>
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
        <translation>龙</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>蛇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>马</translation>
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
        <translation>鸡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>猪</translation>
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
        <translation>白羊座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>金牛座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>双子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>狮子座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>处女座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>天秤座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>天蝎座</translation>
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
        <translation>双鱼座</translation>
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
        <translation>无法为此页面启动网页浏览器。要查看该页面，请在浏览器中打开此地址：
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+73"/>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>下个月</translation>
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
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>请选择您的性别</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>请选择“中国生肖”或“西方星座”。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>日期无效，请检查所选的日和月！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>日期无效，请检查所选的日和月！</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>打开已保存的记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Zodiquill 中国生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Zodiquill 西方星座 (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>无法读取记录 %1：%2。</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>保存您的生肖解读结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>保存您的星座解读结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Zodiquill 中国生肖 (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Zodiquill 西方星座 (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>记录未保存。
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>报告未打印。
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
