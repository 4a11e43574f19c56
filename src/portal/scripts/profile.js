// The last resort: reads the agent's name and number off a page that offers to sign out.
(function () {
  const NAME = '[\\u4e00-\\u9fa5\\u00b7]{2,8}';

  function isName(text, element) {
    if (!new RegExp(`^${NAME}$`).test(text) || text === '退出' || text.includes('客户')) {
      return false;
    }
    return /退出|工号|员工/.test(element.parentElement?.textContent) || /home/i.test(location.href);
  }

  function readProfile() {
    const pageText = document.body?.innerText ?? '';
    if (!pageText.includes('退出')) return { ok: false, reason: 'no-logout' };

    let name = '';
    let empNo = '';
    for (const element of document.querySelectorAll('div,span,p,li,td,strong,b,h1,h2,h3,h4')) {
      const text = element.textContent.trim();
      if (!name && isName(text, element)) name = text;
      if (!empNo && /^\d{5,12}$/.test(text)) empNo = text;
      if (name && empNo) break;
    }
    empNo ||= /\b\d{7,12}\b/.exec(pageText)?.[0] ?? '';
    name ||= new RegExp(`(${NAME})\\s*退出`).exec(pageText)?.[1] ?? '';
    return name || empNo ? { ok: true, name, empNo } : { ok: false, reason: 'empty' };
  }

  try {
    return JSON.stringify(readProfile());
  } catch (error) {
    return JSON.stringify({ ok: false, reason: String(error?.message ?? error) });
  }
});
