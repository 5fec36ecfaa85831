/*
 * Lets the user walk through volumes and folders, filter the files and pick or type a name. load()
 * has to run before the dialog is shown, since it fills the drive list and sets the first folder.
 * A drive chosen or a folder activated goes through setFolder, which stores folder_ and refills
 * both lists from it, while a change of pattern refills just the files. The outcome stays in the
 * shared variables after the dialog hides, for the caller to read there.
 */
#include "windows/dialogs/file_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

// The dialog variables hold names as bytes in the file system's encoding and the widgets hold
// QString; this and ToFileSystem convert at that border.
QString FromFileSystem(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string ToFileSystem(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// The file system's root first, then every other mounted volume.
std::vector<QString> DriveRoots() {
    std::vector<QString> roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // A volume that is not ready is left out, and the search keeps a root path from being
        // listed twice, the file system's root among them.
        if (volume.isValid() && volume.isReady() &&
            std::find(roots.begin(), roots.end(), volume.rootPath()) == roots.end()) {
            roots.push_back(volume.rootPath());
        }
    }
    // Sorting starts at the second entry so that the file system's root stays first.
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

// The folder itself when it exists, else its nearest existing ancestor.
QString ExistingFolder(const QString& folder) {
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // Climbs one level at a time: for "/a/b/c" where only "/a" exists it tries "/a/b/c", "/a/b",
    // then stops at "/a". A path that is its own parent is a root that does not exist, such as a
    // missing drive, and ends the loop.
    while (!QFileInfo(path).isDir()) {
        QString parent = QFileInfo(path).path();
        if (parent == path)
            return QDir::rootPath();
        path = parent;
    }
    return path;
}

// The pattern box as name filters: patterns separated by ";", where "*.*"
// means every file, as it does on the systems the pattern comes from.
QStringList NameFilters(const QString& pattern) {
    QStringList filters;
    for (const QString& part : pattern.split(';', Qt::SkipEmptyParts)) {
        // "*.mid; *.*" gives the filters "*.mid" and "*". A box left blank, or holding just
        // separators, gives "*" and so shows every file.
        QString filter = part.trimmed();
        if (!filter.isEmpty())
            filters << (filter == "*.*" ? QString("*") : filter);
    }
    return filters.isEmpty() ? QStringList{"*"} : filters;
}

QString Indent(int level) {
    return QString(2 * level, ' ');
}

}  // namespace

FileDialog::FileDialog(PlatformServices& services, SharedState& state, QWidget* frame)
    : ModalDialog(kFormName, services, state, frame), shared_(state), variables_(state.fileDialog) {
    setWindowTitle("Scelta del file");
    setFixedSize(562, 296);
    Text2 = NewText("Text2", "", {16, 16, 250, 24}, this);
    File1 = NewList("File1", "", {16, 48, 250, 200}, this);
    Text1 = NewText("Text1", "", {16, 256, 250, 24}, this);
    // Set before textChanged is connected, so no listing runs while folder_ is still empty.
    Text1->setText("*.*");
    Dir1 = NewList("Dir1", "", {282, 16, 180, 232}, this);
    Drive1 = NewCombo("Drive1", {282, 256, 180, 24}, this);
    Command2 = NewButton("Command2", "Ok", "", {474, 16, 72, 28}, this);
    Command1 = NewButton("Command1", "Cancel", "", {474, 52, 72, 28}, this);
    Command2->setDefault(true);
    setDefaultButton(Command2);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setFolder(Drive1->itemData(index).toString());
    });
    // toString() takes the path out of the entry before setFolder clears Dir1, which deletes that
    // entry.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* entry) { setFolder(entry->data(Qt::UserRole).toString()); });
    connect(Text1, &QLineEdit::textChanged, this, &FileDialog::listFiles);
    // Row -1 means that no file is current, as after the list is cleared; the name box then keeps
    // its text.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            Text2->setText(File1->item(row)->text());
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, &FileDialog::ok);
    connect(Command2, &QPushButton::clicked, this, &FileDialog::ok);
    connect(Command1, &QPushButton::clicked, this, &FileDialog::cancelDialog);
}

std::vector<QObject*> FileDialog::controls() const {
    return {Drive1, Dir1, File1, Text1, Text2, Command2, Command1};
}

bool FileDialog::load() {
    bool rebuilt = applyLanguage();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // A path may be typed in both modes; opening, a name picked fills it.
    Text2->setEnabled(true);
    for (QWidget* framed : std::initializer_list<QWidget*>{Dir1, File1, Drive1, Text1})
        addSunkenBevel(framed);
    // The variables outlive one use of the dialog, so the flag of an earlier Cancel is dropped
    // here.
    variables_.cancelled = false;
    QString start = ExistingFolder(FromFileSystem(variables_.startFolder));
    // The drive is selected first and silently; with its signal on, the selection would list the
    // volume's root before the start folder.
    selectDriveOf(start);
    setFolder(start);
    QString pattern = FromFileSystem(variables_.pattern);
    // setText emits no textChanged when the text stays the same, so that case calls listFiles
    // itself; otherwise the signal does.
    if (Text1->text() == pattern)
        listFiles();
    else
        Text1->setText(pattern);
    return rebuilt;
}

// Fills the drive list and selects the volume that holds `folder`.
void FileDialog::selectDriveOf(const QString& folder) {
    QSignalBlocker quiet(Drive1);
    Drive1->clear();
    std::vector<QString> roots = DriveRoots();
    QString drive = QStorageInfo(folder).rootPath();
    // A volume missing from DriveRoots is added, so that findData below has an entry to select.
    if (std::find(roots.begin(), roots.end(), drive) == roots.end())
        roots.push_back(drive);
    for (const QString& root : roots)
        Drive1->addItem(QDir::toNativeSeparators(root), root);
    Drive1->setCurrentIndex(Drive1->findData(drive));
}

void FileDialog::proposeName(const std::string& name) {
    Text2->setText(FromFileSystem(name));
}

void FileDialog::setFolder(const QString& folder) {
    folder_ = ExistingFolder(folder);
    listFolders();
    listFiles();
}

// The folders from the root down to the folder shown, then its subfolders.
void FileDialog::listFolders() {
    Dir1->clear();
    std::vector<QString> chain;
    // Each parent goes in front, so "/home/music" gives "/", "/home", "/home/music" and a folder's
    // place in the chain is its indent level.
    for (QDir dir(folder_);; dir.cdUp()) {
        chain.insert(chain.begin(), dir.absolutePath());
        if (dir.isRoot())
            break;
    }
    QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QIcon& icon, int level, const QString& path) {
        // dirName() is empty for a root, which is therefore shown by its whole path.
        QString name = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QDir(path).dirName();
        auto* entry = new QListWidgetItem(icon, Indent(level) + name, Dir1);
        entry->setData(Qt::UserRole, path);
    };
    for (int level = 0; level < int(chain.size()); ++level)
        add(open, level, chain[std::size_t(level)]);
    // Done before the subfolders are added, while the last row is still the folder shown.
    Dir1->setCurrentRow(Dir1->count() - 1);
    QDir shown(folder_);
    for (const QString& name :
         shown.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        add(closed, int(chain.size()), shown.filePath(name));
    }
}

void FileDialog::listFiles() {
    File1->clear();
    QDir shown(folder_);
    File1->addItems(
        shown.entryList(NameFilters(Text1->text()), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FileDialog::ok() {
    // The folder is handed over with a closing slash; a root such as "/" has one already.
    QString folder = folder_.endsWith('/') ? folder_ : folder_ + '/';
    variables_.folder = ToFileSystem(folder);
    QListWidgetItem* selected = File1->currentItem();
    // The file is the list's current entry, or empty without one, while the text is whatever the
    // name box holds; the two differ when a name was typed.
    variables_.file = selected ? ToFileSystem(selected->text()) : std::string();
    variables_.text = ToFileSystem(Text2->text());
    shared_.dialogCancelled = false;
    hide();
}

void FileDialog::keyPressEvent(QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == Dir1)
        return;  // the folder list has opened the folder already
    ModalDialog::keyPressEvent(event);
}

// Clears the folder and raises the flag, but leaves file and text with their earlier values, so
// those two say nothing about a cancelled dialog.
void FileDialog::cancelDialog() {
    variables_.folder.clear();
    variables_.cancelled = true;
    cancel();
}

// Closing from the title bar counts as Cancel: the caller takes no file.
void FileDialog::closeEvent(QCloseEvent* event) {
    variables_.folder.clear();
    variables_.cancelled = true;
    ModalDialog::closeEvent(event);
}

}  // namespace velmo
