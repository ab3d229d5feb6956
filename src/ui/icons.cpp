/*
 * Finds the icon for a caption by searching a table from top to bottom, and colours it while
 * drawing. The table names an outline of the Breeze theme, which is looked up in the desktop's
 * data folders and wrapped in an icon engine. The engine tints a fresh pixmap at each request, so
 * the colours are those that the palette has at that moment.
 */
#include "ui/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>

namespace velmora::ui {

namespace {

// One row of the table: a file name without folder or extension, and the captions that share the
// drawing.
struct Picture {
    const char* themeName;
    QStringList captions;
};

// The first row that lists the text wins, so a caption belongs in one row only. The whole text
// must match: "打印列表" finds its picture because it is listed itself, not because it begins with
// "打印".
const Picture pictures[]{
    {"go-home", {"房源管理"}},
    {"document-sign", {"成交管理", "签约成交"}},
    {"view-calendar-tasks", {"房源跟进"}},
    {"view-pim-news", {"门店招贴"}},
    {"system-users", {"客户管理"}},
    {"document-preview", {"签约查询", "预览"}},
    {"view-conversation-balloon", {"客户跟进"}},
    {"call-start", {"来电记录"}},
    {"edit-find", {"房源查询", "查询", "快速查询", "租房查询", "买房查询"}},
    {"edit-find-user", {"客源查询"}},
    {"notifications", {"提醒管理"}},
    {"view-list-details", {"提成明细"}},
    {"office-chart-bar", {"综合统计", "统计"}},
    {"black_sum", {"提成汇总"}},
    {"view-bank", {"公司信息"}},
    {"view-pim-contacts", {"员工管理"}},
    {"configure", {"参数设置", "打印机和页面设置"}},
    {"document-multiple", {"合同样本", "合同文件"}},
    {"object-locked", {"操作权限", "显示保密信息"}},
    {"document-export", {"数据备份", "备份"}},
    {"document-import", {"数据恢复", "恢复"}},
    {"archive-insert", {"数据压缩", "开始压缩"}},
    {"edit-clear-history", {"数据清理", "开始清理"}},
    {"license", {"版权信息"}},
    {"help-about", {"系统介绍", "详细信息", "显示详细信息"}},
    {"document-new", {"新增房源"}},
    {"list-add-user", {"新增客户"}},
    {"view-history", {"跟进查询"}},
    {"help-contents", {"软件帮助"}},
    {"database-change-key", {"更改密码"}},
    {"system-switch-user", {"重新登陆"}},
    {"system-shutdown", {"退出系统", "关闭系统"}},

    {"list-add", {"添加", "增加", "添加分成"}},
    {"document-edit", {"修改", "修改签约", "修改分成"}},
    {"edit-delete", {"删除", "删除分成"}},
    {"document-print", {"打印", "打印房源", "打印列表", "打印出租单", "打印出售单"}},
    {"system-log-out", {"退出"}},
    {"document-save", {"保存"}},
    {"dialog-ok", {"确定", "登陆", "用户登陆"}},
    {"dialog-cancel", {"取消", "关闭"}},
    {"view-filter", {"高级查询"}},
    {"document-open", {"打开", "打开合同", "浏览", "选择路径", "选择文件", "搜索合同样本"}},
    {"edit-clear", {"清除"}},
    {"view-list-tree", {"部门管理"}},
    {"im-user", {"选择置业顾问", "选择跟进员工", "选择员工", "查询员工", "选择客户"}},
    {"view-list-text", {"选择基础设施", "选择配套设施"}},
    {"tag", {"节点"}},
    {"go-next", {"当前节点", "后一页"}},

    {"zoom-fit-height", {"按页面高度显示"}},
    {"zoom-fit-width", {"按页面宽度显示"}},
    {"zoom-original", {"按实际大小显示"}},
    {"go-first", {"第一页"}},
    {"go-previous", {"前一页"}},
    {"go-last", {"最后一页"}},
};

/// Draws an outline of the theme in the colours of the skin.
class Tinted : public QIconEngine {
public:
    explicit Tinted(QIcon outline)
        : m_outline(std::move(outline))
    {
    }

    QIconEngine* clone() const override { return new Tinted(m_outline); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The size counts device pixels already, as paint() passes it, so a ratio of 1.0 keeps it
        // from being scaled twice.
        QPixmap picture = m_outline.pixmap(size, 1.0);
        // The outline is null when its file was not found, and a painter cannot begin on a null
        // pixmap.
        if (picture.isNull())
            return picture;
        const QPalette palette = QApplication::palette();
        QPainter painter(&picture);
        // SourceIn keeps the transparency of the outline and takes the colour from the fill, so
        // only the strokes are coloured and not the whole rectangle.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // A selected icon takes the colour of selected text, since the highlight colour would
        // vanish on a highlighted background.
        painter.fillRect(picture.rect(), mode == QIcon::Disabled   ? palette.placeholderText()
                                         : mode == QIcon::Selected ? palette.highlightedText()
                                                                   : palette.highlight());
        return picture;
    }

    void paint(QPainter* painter, const QRect& box, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 2, a box of 16 by 16 asks for 32 by 32 pixels, which are drawn back into
        // the box and stay sharp.
        painter->drawPixmap(box, pixmap(box.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    QIcon m_outline;
};

/// The theme draws each size differently. All of ours are its one drawing for 22 pixels, scaled.
QIcon outlineOf(const Picture& picture)
{
    return QIcon(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                        QString("icons/breeze/actions/22/%1.svg").arg(picture.themeName)));
}

} // namespace

QIcon iconFor(const QString& caption)
{
    for (const Picture& picture : pictures) {
        if (picture.captions.contains(caption))
            return QIcon(new Tinted(outlineOf(picture)));
    }
    return {};
}

} // namespace velmora::ui
